// Escalation mode's pool of modifier cards. Penalty cards weigh positive,
// boons negative; the active cards' weights sum to the escalation multiplier.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "internal/data/modifiers.h"
#include "internal/data/types.h"

namespace lq::data {

// One escalation card. The factor fields use 0 for "no change".
struct EscalationModifier {
  std::string_view ID;  // always "esc_..."
  std::string_view Name;
  std::string_view Description;
  std::int64_t Weight = 0;
  RGBA Color;
  double EnemyHealthMult = 0;
  double EnemySpeedMult = 0;
  double TowerDamageMult = 0;
  double TowerRangeMult = 0;
  double TowerFireRate = 0;
  double TowerCostMult = 0;
  double CurrencyMult = 0;
  std::int64_t BonusLives = 0;  // added once on pick, when positive
  // Effects that the card's description names; the encounter's rules read
  // none of them yet, so these cards act through their weight alone.
  double EvasionChance = 0;
  bool NoSell = false;
  std::int64_t MaxTowers = 0;
  bool HideEnemyHP = false;
  double MinGameSpeed = 0;
  double EnemyRegen = 0;  // fraction of health per second
  double FrenziedSpeedMul = 0;
  double EnemyShield = 0;
  double CritChanceBonus = 0;
  double SellRefundMult = 0;
  double AutoSendOverride = 0;  // seconds

  // Multiplies the card's seven factors that are not zero into target
  // (enemy health and speed, tower damage, range, fire rate and cost,
  // currency). Texts, enemy damage and starting lives stay untouched.
  void Apply(Modifier& target) const;
};

// The 27 cards in the order the picker considers them. Constant for the life
// of the process, so callers may keep pointers to its elements.
std::span<const EscalationModifier, 27> EscalationPool();

}  // namespace lq::data
