#include "internal/data/escalation.h"

#include <array>

namespace lq::data {
namespace {

constexpr RGBA red{255, 60, 60, 255};
constexpr RGBA yellow{255, 220, 60, 255};
constexpr RGBA green{60, 255, 120, 255};

constexpr std::array<EscalationModifier, 27> pool = {{
    {.ID = "esc_swift", .Name = "Swift", .Description = "Enemies move 25% faster",
     .Weight = 2, .Color = red, .EnemySpeedMult = 1.25},
    {.ID = "esc_fortified", .Name = "Fortified", .Description = "Enemies have 30% more HP",
     .Weight = 2, .Color = red, .EnemyHealthMult = 1.3},
    {.ID = "esc_shielded", .Name = "Shielded", .Description = "All enemies gain a small shield",
     .Weight = 3, .Color = red, .EnemyShield = 20},
    {.ID = "esc_regen", .Name = "Regenerating", .Description = "Enemies heal 1% HP per second",
     .Weight = 2, .Color = red, .EnemyRegen = 0.01},
    {.ID = "esc_swarm", .Name = "Swarming", .Description = "Double spawns, half HP",
     .Weight = 2, .Color = red, .EnemyHealthMult = 0.5},
    {.ID = "esc_armored", .Name = "Armored", .Description = "All enemies gain +5 armor",
     .Weight = 3, .Color = red},
    {.ID = "esc_evasive", .Name = "Evasive", .Description = "15% chance projectiles miss",
     .Weight = 3, .Color = red, .EvasionChance = 0.15},
    {.ID = "esc_resilient", .Name = "Resilient", .Description = "Slow effectiveness reduced 30%",
     .Weight = 2, .Color = red},
    {.ID = "esc_frenzied", .Name = "Frenzied", .Description = "Enemies below 50% HP move 40% faster",
     .Weight = 2, .Color = red, .FrenziedSpeedMul = 1.4},
    {.ID = "esc_shortsight", .Name = "Shortsighted", .Description = "Tower range -20%",
     .Weight = 2, .Color = red, .TowerRangeMult = 0.8},
    {.ID = "esc_brittle", .Name = "Brittle Ammo", .Description = "All damage -15%",
     .Weight = 2, .Color = red, .TowerDamageMult = 0.85},
    {.ID = "esc_expensive", .Name = "Inflation", .Description = "Tower costs +25%",
     .Weight = 2, .Color = red, .TowerCostMult = 1.25},
    {.ID = "esc_slowfire", .Name = "Slow Burn", .Description = "Fire rate -25%, damage +15%",
     .Weight = 1, .Color = yellow, .TowerDamageMult = 1.15, .TowerFireRate = 0.75},
    {.ID = "esc_norefund", .Name = "No Refunds", .Description = "Cannot sell towers",
     .Weight = 3, .Color = red, .NoSell = true},
    {.ID = "esc_limit", .Name = "Minimalist", .Description = "Maximum 10 towers on field",
     .Weight = 4, .Color = red, .MaxTowers = 10},
    {.ID = "esc_recession", .Name = "Recession", .Description = "Wave income -30%",
     .Weight = 2, .Color = red, .CurrencyMult = 0.7},
    {.ID = "esc_pressure", .Name = "Pressure", .Description = "Auto-send timer reduced to 15s",
     .Weight = 1, .Color = red, .AutoSendOverride = 15},
    {.ID = "esc_overclocked", .Name = "Overclocked", .Description = "Tower fire rate +15%",
     .Weight = -1, .Color = green, .TowerFireRate = 1.15},
    {.ID = "esc_boom", .Name = "Boom", .Description = "Wave income +50%",
     .Weight = -1, .Color = green, .CurrencyMult = 1.5},
    {.ID = "esc_lucky", .Name = "Lucky", .Description = "10% bonus crit chance on all towers",
     .Weight = -1, .Color = green, .CritChanceBonus = 0.1},
    {.ID = "esc_longrange", .Name = "Eagle Eye", .Description = "Tower range +25%",
     .Weight = -1, .Color = green, .TowerRangeMult = 1.25},
    {.ID = "esc_liquidation", .Name = "Liquidation", .Description = "Tower sell gives 100% refund",
     .Weight = -1, .Color = green, .SellRefundMult = 1.0},
    {.ID = "esc_toughskin", .Name = "Tough Skin", .Description = "+3 bonus lives",
     .Weight = -2, .Color = green, .BonusLives = 3},
    {.ID = "esc_glasscannon", .Name = "Glass Cannon", .Description = "Damage +40%, cost +60%",
     .Weight = 1, .Color = yellow, .TowerDamageMult = 1.4, .TowerCostMult = 1.6},
    {.ID = "esc_tiny", .Name = "Tiny Terrors", .Description = "Enemies half size, double speed",
     .Weight = 2, .Color = yellow, .EnemySpeedMult = 2.0},
    {.ID = "esc_fogofwar", .Name = "Fog of War", .Description = "Enemy HP bars hidden",
     .Weight = 1, .Color = yellow, .HideEnemyHP = true},
    {.ID = "esc_speedrun", .Name = "Speed Demon", .Description = "Minimum game speed 1.5x",
     .Weight = 1, .Color = yellow, .MinGameSpeed = 1.5},
}};

// Multiplies factor into field unless it is exactly zero (NaN is not zero).
void fold(double& field, double factor) {
  if (factor != 0) field *= factor;
}

}  // namespace

void EscalationModifier::Apply(Modifier& target) const {
  fold(target.EnemyHealthMult, EnemyHealthMult);
  fold(target.EnemySpeedMult, EnemySpeedMult);
  fold(target.TowerDamageMult, TowerDamageMult);
  fold(target.TowerRangeMult, TowerRangeMult);
  fold(target.TowerFireRateMult, TowerFireRate);
  fold(target.TowerCostMult, TowerCostMult);
  fold(target.CurrencyMult, CurrencyMult);
}

std::span<const EscalationModifier, 27> EscalationPool() { return pool; }

}  // namespace lq::data
