// The Adagio hero's frost: every hit of its shots adds a stack to the enemy
// and freezes it at the threshold; a death near it shatters the frost onto
// the enemies around.
#pragma once

#include <cstdint>

namespace lq::gameplay {

struct Tower;
struct Enemy;

// One hit of an Adagio hero's shot; true when the hit froze the enemy. Any
// other tower changes nothing.
bool heroAdagioOnHit(Tower* t, Enemy* e);

// Stacks that freeze, and how long a freeze holds, at a hero level.
std::int64_t adagioFreezeThreshold(std::int64_t heroLevel);
double adagioFreezeSeconds(std::int64_t heroLevel);

}  // namespace lq::gameplay
