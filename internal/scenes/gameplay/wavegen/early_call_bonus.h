// The early-call bonus: currency the player earns by calling the next wave
// before its countdown ends. Full for 3 seconds after a wave starts, then
// falling to 0 over 30 seconds; between waves at most a quarter of that,
// falling with the countdown.
#pragma once

#include <cstdint>

namespace lq::wavegen {

// The bonus while wave w has just started: 15 · w + 50.
std::int64_t MaxBonus(std::int64_t w);

// The bonus while waves run, `elapsed` seconds after wave w started.
std::int64_t ActiveBonus(std::int64_t w, double elapsed);

// The bonus between waves, with `remaining` of `total` countdown seconds left
// before wave w.
std::int64_t CooldownBonus(std::int64_t w, double remaining, double total);

}  // namespace lq::wavegen
