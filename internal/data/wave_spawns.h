// Composition of one generated campaign wave: a faction wave when the
// level's faction schedule names a faction, else from level 16 on an
// archetype wave, and on levels 9 to 15 fixed formulas of the wave's position
// in its level, with a boss at the end.
#pragma once

#include <cstdint>
#include <vector>

#include "internal/data/waves.h"

namespace lq::data {

// Whether an early level (9 to 15) sends flyers in its later waves.
bool levelHasEarlyFlyingPressure(std::int64_t level);

// The spawn groups of wave `wave` (from 1) of a level from 9 to 75 with
// waveCount waves, at the wave's intensity.
std::vector<WaveSpawn> generateWaveSpawns(std::int64_t level, std::int64_t wave,
                                          std::int64_t waveCount, double intensity);

}  // namespace lq::data
