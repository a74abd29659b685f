// How much of an enemy's health the companion's abilities take. Star upgrades
// author these as either a plain fraction (at most 1) or a count in the
// ability's own unit; these helpers turn both into a fraction.
#pragma once

#include "internal/data/star_upgrades.h"

namespace lq::data {

// Direct hit of Da Capo and Fermata: Damage, or thousandths above 1. Any
// other ability, a Cacophony-mutated one or no definition gives 0.
double ARIADirectDamagePct(const StarUpgradeDef* def);

// The Dissonance firewall per second: Damage, or five-thousandths above 1.
double ARIAFirewallDamagePctPerSecond(const StarUpgradeDef* def);

// A burn per second: BurnDPS, or two-thousand-five-hundredths above 1.
double ARIABurnDamagePctPerSecond(const StarUpgradeDef* def);

}  // namespace lq::data
