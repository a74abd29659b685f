// Gauntlets: fixed runs of campaign levels played back to back under a set of
// modifiers, some with a restricted tower list, that earn mastery stars. Only
// the gauntlets the level table can field are offered: levels it does not
// have are dropped, and a gauntlet left with fewer than two levels disappears.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "internal/data/modifiers.h"
#include "internal/data/types.h"

namespace lq::data {

using GauntletID = std::string;

struct GauntletDef {
  GauntletID ID;
  std::string Name;
  std::string Description;
  std::vector<std::int64_t> Levels;  // in play order
  std::vector<Modifier> Modifiers;   // applied together on every level
  std::vector<TowerID> AllowedTowers;  // empty: no restriction
  std::int64_t RewardStars = 0;
};

// The gauntlets the level table can field, in authored order, built on first
// use and shared read-only afterwards. A build that yields none is repeated
// on the next call (the level table may not have been filled yet). Any
// thread may call it.
const std::vector<GauntletDef>& AllGauntlets();

// The fielded gauntlet with this ID, or nullptr.
const GauntletDef* GetGauntlet(std::string_view id);

// A new fielded list from the authored table, for a level table of
// levelCount levels (AllGauntlets passes TotalLevels()).
std::vector<GauntletDef> buildFilteredGauntlets(std::int64_t levelCount);

}  // namespace lq::data
