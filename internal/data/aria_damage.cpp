#include "internal/data/aria_damage.h"

namespace lq::data {
namespace {

double fraction(double value, double divisor) {
  if (value <= 0) return 0;
  return value <= 1.0 ? value : value / divisor;
}

}  // namespace

double ARIADirectDamagePct(const StarUpgradeDef* def) {
  if (def == nullptr || def->Damage <= 0) return 0;
  if (def->AbilityType != ARIADaCapo && def->AbilityType != ARIAFermata) return 0;
  if (def->MutationID == "cacophony") return 0;
  return fraction(def->Damage, 1000);
}

double ARIAFirewallDamagePctPerSecond(const StarUpgradeDef* def) {
  return def == nullptr ? 0 : fraction(def->Damage, 5000);
}

double ARIABurnDamagePctPerSecond(const StarUpgradeDef* def) {
  return def == nullptr ? 0 : fraction(def->BurnDPS, 2500);
}

}  // namespace lq::data
