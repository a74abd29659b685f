// The texts that tell the player what a synergy does: one line per member
// tower it changes (or the fixed rule texts of a complex synergy), and the
// "[+]" line of its plus state.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "internal/data/synergies.h"

namespace lq::data {

// "Blast Tower: Splash +20%" and its like, in the order of the effects;
// members the tower table does not know and members with nothing set give no
// line.
std::vector<std::string> SynergyEffectLines(const SynergyDef& def);

// A factor as the percentage it adds: 1.15 gives "15%", 0.9 gives "-10%".
std::string pctStr(double mult);

// The "[+]" line of the synergy, or "" when it has none.
std::string_view SynergyPlusEffectLine(const SynergyDef& def);

// The fixed lines of a complex synergy's rule; empty for an unknown rule.
std::vector<std::string> complexSynergyEffectLines(std::string_view complexID);

}  // namespace lq::data
