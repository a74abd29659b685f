// Equipped evolution paths in an encounter: which paths are in force, and
// the stat bonuses a path adds to its synergy's members whenever that
// synergy forms, plus form or not.
#pragma once

#include <array>
#include <cstddef>

#include "internal/data/synergies.h"

namespace lq::gameplay {

struct Tower;

// Path A and path B of each synergy, by catalogue index.
using evolutionPathSet = std::array<std::array<bool, 2>, data::SynergyCount>;

// The catalogue index and path (0 for "_a", 1 for "_b") of an evolution
// path ID, or {SynergyCount, 0} for an ID that names none.
std::pair<std::size_t, std::size_t> evolutionPathSlot(std::string_view pathID);

// Adds the bonuses of the synergy's paths in force to one member: path A's
// entries before path B's, each entry's operations in order.
void applyEvolutionPathStatBonuses(Tower& t, std::size_t defIndex, const evolutionPathSet& paths);

}  // namespace lq::gameplay
