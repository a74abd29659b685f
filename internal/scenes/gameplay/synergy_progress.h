// What a run did for each synergy, as the report lists it: the XP it gained
// and the levels before and after, the plus form marked when the run
// reached it. Rows come from two tables of saved XP, at the run's start and
// at its end, by catalogue index.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "internal/data/synergies.h"

namespace lq::gameplay {

struct endSynergyProgress {
  std::string_view ID;
  std::string_view Name;
  std::int64_t XPDelta = 0;
  std::int64_t LevelBefore = 1;
  std::int64_t LevelAfter = 1;
  data::RGBA Color;
  bool PlusUnlocked = false;
};

using synergyXPTable = std::array<std::int64_t, data::SynergyCount>;

// One row per synergy that gained at least 1 XP, by level after (highest
// first), then XP gained (most first), then name; answers the rows written.
// Allocates nothing.
std::size_t endSynergyProgressRows(const synergyXPTable& start, const synergyXPTable& now,
                                   std::span<endSynergyProgress, data::SynergyCount> out);

}  // namespace lq::gameplay
