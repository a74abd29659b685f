// Campaign difficulty tiers: their names, colours, crystal reward factors and
// the modifier record each tier imposes on an encounter.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "internal/data/modifiers.h"
#include "internal/data/types.h"

namespace lq::data {

// Any value outside Easy..Extreme answers as Normal.
enum class DifficultyTier : std::int64_t {
  Easy = 0,
  Normal = 1,
  Hard = 2,
  Extreme = 3,
};

std::string_view Name(DifficultyTier tier);
RGBA Color(DifficultyTier tier);
// Factor on a stage's crystal reward when completed at this tier.
double CrystalMult(DifficultyTier tier);

// The four tiers, easiest first.
inline constexpr std::array<DifficultyTier, 4> AllDifficultyTiers = {
    DifficultyTier::Easy, DifficultyTier::Normal, DifficultyTier::Hard, DifficultyTier::Extreme};

// Key of a level's per-tier records in the profile: level × 4 + tier. Part of
// the save file's format.
std::int64_t DiffKey(std::int64_t level, DifficultyTier tier);

// A copy of the tier's modifier record ("diff_easy" .. "diff_extreme"); the
// caller owns it. Every tier's fire-rate factor is 0, i.e. no change.
Modifier DifficultyModifier(DifficultyTier tier);

}  // namespace lq::data
