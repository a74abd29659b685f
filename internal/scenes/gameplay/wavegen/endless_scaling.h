// How hard each admitted enemy is: the wave multiplier by which the wave
// runtime scales an enemy's health and shield.
#pragma once

#include <cstdint>

namespace lq::wavegen {

// The multiplier of the endless, daily and maze-endless modes for wave w with
// the knee n (the number of waves of the level's list): linear up to the knee
// as DifficultyMultiplier(w, b, r), then with the linear part frozen at the
// knee plus (a + c·k)·k for k = w − n waves past it, and exponential
// (× e^(0.05·(k − 180))) more than 180 waves past it.
double EndlessDifficultyMultiplier(std::int64_t w, std::int64_t n, double b, double r, double a,
                                   double c);

// The multiplier of every other mode: ((w − 1) · r + 1) · b.
double DifficultyMultiplier(std::int64_t w, double b, double r);

}  // namespace lq::wavegen
