// What one synergy does to one of its members: the definition's effect lines
// for the member's tower type, scaled by the synergy's level and the owner's
// perks, folded into the tower's synergy fields. Stat computation and the
// tower behaviours read those fields afterwards.
#pragma once

#include "internal/data/synergies.h"

namespace lq::gameplay {

struct Tower;

// Applies every effect line of def whose tower type is t's. Factors move
// their bonus part by m and compound across instances; additive bonuses are
// scaled by m and add up; counts, flags, replacing values and the aura
// factor ignore m.
void applySynergyEffects(Tower& t, const data::SynergyDef& def, double m);

}  // namespace lq::gameplay
