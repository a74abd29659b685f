// How an encounter ends: the end-screen timers, and the rules for stars and
// the endless crystals that the end check applies once the outcome is known.
#pragma once

#include <cstdint>

#include "internal/scenes/gameplay/endscreen.h"

namespace lq::gameplay {

// The victory is recorded on the third tick the win condition holds, and the
// end screen follows after this much game time.
inline constexpr std::int64_t kVictoryStableTicks = 3;
inline constexpr double kEndDelaySeconds = 4.0;

// 3 with every life left, 2 with at most two lost, else 1.
std::int64_t starsForLives(std::int64_t lives, std::int64_t startingLives);

// Crystals of an endless defeat: 3 per wave survived past the authored list,
// a fifth of the level number, and 5.
std::int64_t endlessDefeatCrystals(std::int64_t wavesStarted, std::int64_t authoredWaves,
                                   std::int64_t level);

// The victory music of a stage; level 75 plays none here (0).
std::int64_t victoryTrack(std::int64_t level);

}  // namespace lq::gameplay
