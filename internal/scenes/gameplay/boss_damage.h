// Two pure rules of the damage pipeline: what a tower's skills add to its
// stats, and the boss stage every tower hit passes before the enemy's own
// armour and shields.
#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "internal/data/skills.h"

namespace lq::gameplay {

struct Enemy;

struct skillBonuses {
  double damageMult = 1;
  double rangeMult = 1;
  double fireRateMult = 1;
  friend bool operator==(const skillBonuses&, const skillBonuses&) = default;
};

// The product of the skills' factors; a mode skill adds its mode factors
// only while its mode is the active one. Factors of 0, below 0 or NaN, and
// unknown skills, change nothing.
skillBonuses calculateSkillBonuses(std::span<const data::SkillID> skills, std::string_view activeMode);

// The hit after the boss's invulnerability, shields, weaknesses, resistance
// and slam, and the armour pierce the weakness grants (1, else 0). The
// source is where the hit comes from. Non-bosses pass unchanged.
std::pair<double, double> CalculateBossDamage(const Enemy* e, std::string_view tower, double damage,
                                              double sourceX, double sourceY);

}  // namespace lq::gameplay
