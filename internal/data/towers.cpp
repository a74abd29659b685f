#include "internal/data/towers.h"

#include <memory>
#include <utility>
#include <vector>

namespace lq::data {
namespace {

// Filled at start-up; read-only afterwards, so readers on any thread need no lock.
IDTable<TowerDef>& mutableTowers() {
  static IDTable<TowerDef> table;
  return table;
}

std::vector<TowerDef> standardTowers() {
  using enum TargetMode;
  return {
      {.ID = "pulse", .Name = "Pulse Emitter", .Description = "Balanced tower with good damage and range",
       .Shape = 0, .Color = {0, 255, 255, 255}, .GlowColor = {0, 200, 255, 255}, .Size = 25,
       .Damage = 38, .Range = 200, .FireRate = 1.5, .ProjectileSpeed = 600, .ProjectileSize = 6,
       .TargetMode = First,
       .Cost = 50, .UpgradeCost = {30, 50, 80}, .UnlockLevel = 2,
       .DamageUpgrade = 1.3, .RangeUpgrade = 1.1, .FireRateUpgrade = 1.15},
      {.ID = "splash", .Name = "Blast Tower", .Description = "Deals area damage to groups of enemies",
       .Shape = 2, .Color = {255, 128, 0, 255}, .GlowColor = {255, 100, 50, 255}, .Size = 26,
       .Damage = 28, .Range = 180, .FireRate = 0.8, .ProjectileSpeed = 400, .ProjectileSize = 10,
       .SplashRadius = 75, .TargetMode = First,
       .Cost = 120, .UpgradeCost = {70, 120, 180}, .UnlockLevel = 3,
       .DamageUpgrade = 1.35, .RangeUpgrade = 1.1, .FireRateUpgrade = 1.15},
      {.ID = "beam", .Name = "Beam Cannon", .Description = "Beam that ramps up damage on a single target",
       .Shape = 3, .Color = {255, 100, 255, 255}, .GlowColor = {255, 50, 200, 255}, .Size = 28,
       .Damage = 120, .Range = 200, .FireRate = 1, .ProjectileSpeed = 1000, .ProjectileSize = 8,
       .TargetMode = Strongest,
       .Cost = 100, .UpgradeCost = {60, 100, 150}, .UnlockLevel = 4,
       .DamageUpgrade = 1.3, .RangeUpgrade = 1.15, .FireRateUpgrade = 1.1},
      {.ID = "rapid", .Name = "Rapid Fire", .Description = "Very fast fire rate, lower damage per shot",
       .Shape = 1, .Color = {255, 255, 0, 255}, .GlowColor = {255, 200, 0, 255}, .Size = 22,
       .Damage = 16, .Range = 150, .FireRate = 5, .ProjectileSpeed = 800, .ProjectileSize = 4,
       .TargetMode = Nearest,
       .Cost = 75, .UpgradeCost = {40, 70, 110}, .UnlockLevel = 7,
       .DamageUpgrade = 1.25, .RangeUpgrade = 1.1, .FireRateUpgrade = 1.2},
      {.ID = "missile", .Name = "Missile Launcher", .Description = "Anti-air tower, only targets flying enemies",
       .Shape = 4, .Color = {0, 200, 180, 255}, .GlowColor = {50, 255, 220, 255}, .Size = 28,
       .Damage = 60, .Range = 250, .FireRate = 1, .ProjectileSpeed = 400, .ProjectileSize = 10,
       .Homing = true, .HomingSpeed = 8, .SplashRadius = 1,
       .TargetMode = First, .OnlyTargetFlying = true, .CanTargetFlying = true,
       .Cost = 85, .UpgradeCost = {50, 85, 130}, .UnlockLevel = 8,
       .DamageUpgrade = 1.35, .RangeUpgrade = 1.15, .FireRateUpgrade = 1.15},
      {.ID = "slowing", .Name = "Cryo Star", .Description = "Slows enemies, moderate damage",
       .Shape = 5, .Color = {100, 200, 255, 255}, .GlowColor = {150, 220, 255, 255}, .Size = 24,
       .Damage = 15, .Range = 175, .FireRate = 1.2, .ProjectileSpeed = 500, .ProjectileSize = 7,
       .SlowAmount = 0.4, .SlowDuration = 2, .TargetMode = First,
       .Cost = 90, .UpgradeCost = {50, 85, 130}, .UnlockLevel = 10,
       .DamageUpgrade = 1.2, .RangeUpgrade = 1.15, .FireRateUpgrade = 1.1},
      {.ID = "poison", .Name = "Venom Spire", .Description = "Poisons enemies, dealing damage over time",
       .Shape = 15, .Color = {50, 255, 50, 255}, .GlowColor = {100, 255, 100, 255}, .Size = 24,
       .Damage = 5, .Range = 200, .FireRate = 0.8, .ProjectileSpeed = 450, .ProjectileSize = 6,
       .PoisonDamage = 16, .PoisonDuration = 4, .OnlyTargetUnpoisoned = true, .TargetMode = First,
       .Cost = 110, .UpgradeCost = {65, 110, 165}, .UnlockLevel = 13,
       .DamageUpgrade = 1.3, .RangeUpgrade = 1.1, .FireRateUpgrade = 1.15},
      {.ID = "sniper", .Name = "Rail Cannon", .Description = "Extreme range and damage, very slow",
       .Shape = 8, .Color = {255, 50, 150, 255}, .GlowColor = {255, 100, 180, 255}, .Size = 26,
       .Damage = 200, .Range = 500, .FireRate = 0.25, .ProjectileSpeed = 1500, .ProjectileSize = 5,
       .TargetMode = Strongest, .CanTargetFlying = true,
       .Cost = 150, .UpgradeCost = {90, 150, 225}, .UnlockLevel = 16,
       .DamageUpgrade = 1.35, .RangeUpgrade = 1.1, .FireRateUpgrade = 1.2},
      {.ID = "tesla", .Name = "Tesla Coil", .Description = "Chain lightning arcs between nearby enemies",
       .Shape = 12, .Color = {120, 200, 255, 255}, .GlowColor = {80, 180, 255, 255}, .Size = 26,
       .Damage = 45, .Range = 200, .FireRate = 1.2,
       .TargetMode = Nearest,
       .Cost = 110, .UpgradeCost = {65, 110, 165}, .UnlockLevel = 22,
       .DamageUpgrade = 1.3, .RangeUpgrade = 1.1, .FireRateUpgrade = 1.15},
      {.ID = "disruptor", .Name = "Phase Disruptor", .Description = "Applies vulnerability debuffs and strips shields",
       .Shape = 9, .Color = {255, 180, 40, 255}, .GlowColor = {255, 210, 80, 255}, .Size = 24,
       .Damage = 8, .Range = 225, .FireRate = 1, .ProjectileSpeed = 800, .ProjectileSize = 6,
       .TargetMode = Strongest, .CanTargetFlying = true,
       .Cost = 120, .UpgradeCost = {70, 120, 180}, .UnlockLevel = 26,
       .DamageUpgrade = 1.25, .RangeUpgrade = 1.1, .FireRateUpgrade = 1.15},
      {.ID = "gravity", .Name = "Gravity Well", .Description = "Fires singularities; Pierces and slows enemies",
       .Shape = 10, .Color = {150, 50, 255, 255}, .GlowColor = {120, 30, 220, 255}, .Size = 28,
       .Damage = 15, .Range = 250, .FireRate = 0.4, .ProjectileSpeed = 250, .ProjectileSize = 20,
       .SlowAmount = 0.5, .SlowDuration = 2, .TargetMode = First,
       .Cost = 130, .UpgradeCost = {80, 130, 195}, .UnlockLevel = 32,
       .DamageUpgrade = 1.3, .RangeUpgrade = 1.1, .FireRateUpgrade = 1.15},
      {.ID = "drone", .Name = "Drone Nexus", .Description = "Deploys drones that pursue and attack enemies",
       .Shape = 16, .Color = {100, 220, 180, 255}, .GlowColor = {60, 180, 140, 255}, .Size = 22,
       .Damage = 18, .Range = 150, .FireRate = 2.5,
       .TargetMode = First, .CanTargetFlying = true,
       .Cost = 110, .UpgradeCost = {65, 100, 155}, .UnlockLevel = 35,
       .DamageUpgrade = 1.25, .RangeUpgrade = 1.12, .FireRateUpgrade = 1.15,
       .DroneCount = 3, .DroneAttackRate = 2.5},
      {.ID = "prism", .Name = "Prism Splitter", .Description = "Modifies projectiles passing through its field",
       .Shape = 13, .Color = {200, 240, 255, 255}, .GlowColor = {180, 220, 255, 255}, .Size = 22,
       .Damage = 0, .Range = 110, .FireRate = 0,
       .TargetMode = First,
       .Cost = 120, .UpgradeCost = {45, 75, 115}, .UnlockLevel = 36,
       .DamageUpgrade = 1.0, .RangeUpgrade = 1.15, .FireRateUpgrade = 1.0,
       .PrismDamageBoost = 0.15, .PrismPierceBonus = 1},
      {.ID = "sentinel", .Name = "Sentinel Array", .Description = "Directional beam pins first enemy in arc",
       .Shape = 22, .Color = {220, 230, 255, 255}, .GlowColor = {200, 215, 255, 255}, .Size = 26,
       .Damage = 45, .Range = 200, .FireRate = 0,
       .TargetMode = First, .CanTargetFlying = true,
       .Cost = 130, .UpgradeCost = {75, 125, 190}, .UnlockLevel = 38,
       .DamageUpgrade = 1.3, .RangeUpgrade = 1.12, .FireRateUpgrade = 1.0,
       .SentinelArcWidth = 0.52, .SentinelPinDuration = 2, .SentinelPinCooldown = 1.5},
      {.ID = "nexus", .Name = "Signal Nexus", .Description = "Buffs towers; damage, range, and fire rate (max 3 stacks)",
       .Shape = 11, .Color = {0, 255, 180, 255}, .GlowColor = {50, 255, 200, 255}, .Size = 26,
       .Damage = 0, .Range = 200, .FireRate = 0,
       .TargetMode = First,
       .Cost = 140, .UpgradeCost = {85, 140, 210}, .UnlockLevel = 42,
       .DamageUpgrade = 1.0, .RangeUpgrade = 1.15, .FireRateUpgrade = 1.0},
      {.ID = "tempo", .Name = "Tempo Relay", .Description = "BPM-synced pulse reduces nearby tower cooldowns",
       .Shape = 14, .Color = {255, 200, 60, 255}, .GlowColor = {255, 180, 40, 255}, .Size = 24,
       .Damage = 0, .Range = 175, .FireRate = 0,
       .TargetMode = First,
       .Cost = 130, .UpgradeCost = {50, 80, 125}, .UnlockLevel = 46,
       .DamageUpgrade = 1.0, .RangeUpgrade = 1.15, .FireRateUpgrade = 1.0,
       .PulseCooldownReduction = 0.2, .PulseUltCharge = 0.05, .PulseBeats = 4},
  };
}

// The music band of every tower, given as the tower joins the table. The list
// covers all 21 towers, heroes included.
struct BandAssignment {
  std::string_view id;
  FrequencyBand band;
};

constexpr BandAssignment bands[] = {
    {"pulse", FrequencyBand::Middle},         {"splash", FrequencyBand::Bass},
    {"beam", FrequencyBand::Middle},          {"rapid", FrequencyBand::Treble},
    {"missile", FrequencyBand::Treble},       {"slowing", FrequencyBand::Middle},
    {"poison", FrequencyBand::Treble},        {"sniper", FrequencyBand::Treble},
    {"tesla", FrequencyBand::Treble},         {"disruptor", FrequencyBand::Treble},
    {"gravity", FrequencyBand::Bass},         {"drone", FrequencyBand::Treble},
    {"prism", FrequencyBand::Middle},         {"sentinel", FrequencyBand::Bass},
    {"nexus", FrequencyBand::Middle},         {"tempo", FrequencyBand::Middle},
    {"hero_overture", FrequencyBand::Bass},   {"hero_adagio", FrequencyBand::Middle},
    {"hero_staccato", FrequencyBand::Treble}, {"hero_crescendo", FrequencyBand::Middle},
    {"hero_cacophony", FrequencyBand::Bass},
};

FrequencyBand bandOf(std::string_view id) {
  for (const BandAssignment& a : bands) {
    if (a.id == id) return a.band;
  }
  return FrequencyBand::None;
}

}  // namespace

std::string_view Name(TargetMode mode) {
  switch (mode) {
    case TargetMode::Default: return "DEFAULT";
    case TargetMode::First: return "FIRST";
    case TargetMode::Last: return "LAST";
    case TargetMode::Strongest: return "STRONGEST";
    case TargetMode::Nearest: return "NEAREST";
    case TargetMode::Weakest: return "WEAKEST";
    case TargetMode::Fastest: return "FASTEST";
    case TargetMode::Farthest: return "FARTHEST";
    case TargetMode::Armored: return "ARMORED";
    case TargetMode::Shielded: return "SHIELDED";
  }
  return "UNKNOWN";
}

const TowerDef* GetTower(std::string_view id) { return mutableTowers().Find(id); }

std::int64_t GetTowerUnlockCost(std::string_view id) {
  const TowerDef* def = GetTower(id);
  return def ? def->UnlockCost : 0;
}

std::int64_t GetTowerUnlockLevel(std::string_view id) {
  const TowerDef* def = GetTower(id);
  return def ? def->UnlockLevel : 0;
}

std::int64_t XPThreshold(std::int64_t level, bool isHero) {
  switch (level) {
    case 2: return isHero ? 1500 : 400;
    case 3: return isHero ? 5000 : 1500;
    case 4: return isHero ? 15000 : 4000;
    default: return isHero ? 35000 : 10000;
  }
}

const IDTable<TowerDef>& TowerTable() { return mutableTowers(); }

void RegisterStandardTowers() {
  for (TowerDef& def : standardTowers()) AddTowerRecord(std::move(def));
}

void AddTowerRecord(TowerDef def) {
  def.FrequencyBand = bandOf(def.ID);
  mutableTowers().Add(std::move(def), "tower");
}

}  // namespace lq::data
