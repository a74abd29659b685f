#include "internal/data/modifiers.h"

namespace lq::data {

Modifier NeutralModifier() {
  return {.EnemyHealthMult = 1.0,
          .EnemySpeedMult = 1.0,
          .EnemyDamageMult = 1.0,
          .TowerDamageMult = 1.0,
          .TowerRangeMult = 1.0,
          .TowerCostMult = 1.0,
          .TowerFireRateMult = 1.0,
          .CurrencyMult = 1.0,
          .StartingLivesMult = 1.0};
}

Modifier CombineModifiers(std::span<const Modifier> mods) {
  Modifier out = NeutralModifier();
  out.ID = "combined";
  out.Name = "Daily Modifiers";
  for (const Modifier& m : mods) {
    out.EnemyHealthMult *= m.EnemyHealthMult;
    out.EnemySpeedMult *= m.EnemySpeedMult;
    out.EnemyDamageMult *= m.EnemyDamageMult;
    out.TowerDamageMult *= m.TowerDamageMult;
    out.TowerRangeMult *= m.TowerRangeMult;
    out.TowerCostMult *= m.TowerCostMult;
    if (m.TowerFireRateMult != 0) out.TowerFireRateMult *= m.TowerFireRateMult;
    out.CurrencyMult *= m.CurrencyMult;
    out.StartingLivesMult *= m.StartingLivesMult;
  }
  return out;
}

}  // namespace lq::data
