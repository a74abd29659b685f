// Modifier records: sets of enemy, tower and economy multipliers that
// difficulty tiers, daily trials, gauntlets and escalation fold into an
// encounter, combined by multiplication.
#pragma once

#include <span>
#include <string>

namespace lq::data {

struct Modifier {
  std::string ID;
  std::string Name;
  std::string Description;
  double EnemyHealthMult = 0;
  double EnemySpeedMult = 0;
  double EnemyDamageMult = 0;
  double TowerDamageMult = 0;
  double TowerRangeMult = 0;
  double TowerCostMult = 0;
  double TowerFireRateMult = 0;  // 0 means "no change"; never multiplied in
  double CurrencyMult = 0;
  double StartingLivesMult = 0;
};

// Every factor 1.0, empty texts.
Modifier NeutralModifier();

// Folds mods, in order, into the record "combined" / "Daily Modifiers" that
// starts with every factor at 1.0. A fire-rate factor of 0 is skipped.
Modifier CombineModifiers(std::span<const Modifier> mods);

}  // namespace lq::data
