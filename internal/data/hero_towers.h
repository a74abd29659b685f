// The combat records of the five hero towers, which join the tower table at
// start-up beside the standard towers.
#pragma once

#include <string_view>

namespace lq::data {

// True when the tower table holds id and that tower is a hero; false for a
// standard tower and for an unknown or empty identifier.
bool IsHeroTower(std::string_view id);

// Start-up step: stores the five hero tower records, in hero order, in the
// tower table. Runs after the standard towers and before the band assignment.
void AddHeroTowers();

}  // namespace lq::data
