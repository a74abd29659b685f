// The simulation step of one tick and the tick number the simulation
// publishes for the combat trace.
#pragma once

#include <cstdint>

namespace lq::gameplay {

// dt × game speed, or 0 while hitstop holds the world; each frozen tick pays
// 1/60 s of the hitstop off, whatever the game or replay speed.
double simulationStep(double dt, double gameSpeed, double& hitstopTimer);

// The tick number of the running encounter's latest simulation tick.
std::uint32_t CurrentSimTick();

}  // namespace lq::gameplay
