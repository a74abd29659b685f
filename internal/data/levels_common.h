// Campaign layouts 9 to 15, which join the level table after layouts 1 to 8.
#pragma once

#include <vector>

#include "internal/data/levels.h"

namespace lq::data {

// The seven layouts, in the order in which they join the level table. A new
// list each call; start-up hands it to the level table.
std::vector<LevelDef> CommonLevels();

}  // namespace lq::data
