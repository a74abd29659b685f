#include "internal/data/hero_towers.h"

#include <utility>
#include <vector>

#include "internal/data/towers.h"

namespace lq::data {
namespace {

std::vector<TowerDef> heroTowers() {
  using enum TargetMode;
  return {
      {.ID = "hero_overture", .Name = "The Conductor",
       .Description = "Orbiting projectiles build momentum through kills",
       .Shape = 23, .Color = {255, 60, 60, 255}, .GlowColor = {255, 100, 100, 255}, .Size = 26,
       .Damage = 50, .Range = 225, .FireRate = 1.2, .ProjectileSpeed = 700, .ProjectileSize = 7,
       .SplashRadius = 30, .TargetMode = First,
       .Cost = 200, .UpgradeCost = {120, 200, 300}, .UnlockCost = 0, .UnlockLevel = 1,
       .DamageUpgrade = 1.3, .RangeUpgrade = 1.1, .FireRateUpgrade = 1.15, .IsHero = true},
      {.ID = "hero_adagio", .Name = "The Glacier",
       .Description = "Control specialist with permafrost mechanic",
       .Shape = 24, .Color = {60, 180, 255, 255}, .GlowColor = {100, 200, 255, 255}, .Size = 26,
       .Damage = 40, .Range = 275, .FireRate = 1.4, .ProjectileSpeed = 500, .ProjectileSize = 7,
       .SlowAmount = 0.6, .SlowDuration = 2.5, .TargetMode = First,
       .Cost = 180, .UpgradeCost = {110, 180, 270}, .UnlockCost = 0, .UnlockLevel = 1,
       .DamageUpgrade = 1.2, .RangeUpgrade = 1.15, .FireRateUpgrade = 1.1, .IsHero = true},
      {.ID = "hero_staccato", .Name = "The Sharpshooter",
       .Description = "Suppresses all enemies in range, shots scale with enemy count",
       .Shape = 25, .Color = {255, 220, 60, 255}, .GlowColor = {255, 240, 100, 255}, .Size = 26,
       .Damage = 50, .Range = 400, .FireRate = 0.8, .ProjectileSpeed = 1200, .ProjectileSize = 5,
       .TargetMode = Strongest, .CanTargetFlying = true,
       .Cost = 220, .UpgradeCost = {130, 220, 330}, .UnlockCost = 0, .UnlockLevel = 1,
       .DamageUpgrade = 1.35, .RangeUpgrade = 1.1, .FireRateUpgrade = 1.2, .IsHero = true},
      {.ID = "hero_crescendo", .Name = "The Amplifier",
       .Description = "Rhythmic pulses damage all enemies and buff nearby towers",
       .Shape = 26, .Color = {180, 100, 255, 255}, .GlowColor = {200, 130, 255, 255}, .Size = 26,
       .Damage = 15, .Range = 200, .FireRate = 0.5,
       .TargetMode = First,
       .Cost = 160, .UpgradeCost = {100, 160, 240}, .UnlockCost = 0, .UnlockLevel = 1,
       .DamageUpgrade = 1.2, .RangeUpgrade = 1.15, .FireRateUpgrade = 1.1, .IsHero = true},
      {.ID = "hero_cacophony", .Name = "The Maelstrom",
       .Description = "Chaos AoE with random splash and debuffs",
       .Shape = 27, .Color = {255, 100, 200, 255}, .GlowColor = {255, 140, 220, 255}, .Size = 26,
       .Damage = 30, .Range = 175, .FireRate = 0.8, .ProjectileSpeed = 400, .ProjectileSize = 10,
       .SplashRadius = 100, .TargetMode = First,
       .Cost = 190, .UpgradeCost = {115, 190, 285}, .UnlockCost = 0, .UnlockLevel = 1,
       .DamageUpgrade = 1.3, .RangeUpgrade = 1.1, .FireRateUpgrade = 1.15, .IsHero = true},
  };
}

}  // namespace

bool IsHeroTower(std::string_view id) {
  const TowerDef* def = GetTower(id);
  return def && def->IsHero;
}

void AddHeroTowers() {
  for (TowerDef& def : heroTowers()) AddTowerRecord(std::move(def));
}

}  // namespace lq::data
