// Towers as authored content: the tower record, the tower table with the 16
// standard towers (the hero towers join it at start-up), the unlock order,
// targeting-mode names, music bands and tower experience thresholds.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "internal/data/id_table.h"
#include "internal/data/types.h"

namespace lq::data {

// How a tower picks its target. Default means "no override": a placed tower
// whose chosen mode is Default uses its record's mode.
enum class TargetMode : std::int64_t {
  Default = -1,
  First = 0,
  Last = 1,
  Strongest = 2,
  Nearest = 3,
  Weakest = 4,
  Fastest = 5,
  Farthest = 6,
  Armored = 7,
  Shielded = 8,
};

// Display name of a targeting mode; "UNKNOWN" for values outside the enum.
std::string_view Name(TargetMode mode);

// The band of the music analysis whose energy scales a tower's music-reactive
// behaviour.
enum class FrequencyBand : std::int64_t {
  None = 0,
  Bass = 1,
  Middle = 2,
  Treble = 3,
};

// The authored record of one tower. Records are shared: readers never change
// them.
struct TowerDef {
  TowerID ID;
  std::string Name;
  std::string Description;
  ShapeType Shape = 0;
  RGBA Color;
  RGBA GlowColor;
  double Size = 0;
  double Damage = 0;  // one hit at upgrade level 0
  double Range = 0;
  double FireRate = 0;  // shots per second; 0 means no standard shots
  double ProjectileSpeed = 0;
  double ProjectileSize = 0;
  bool Homing = false;
  double HomingSpeed = 0;
  double SplashRadius = 0;
  double SlowAmount = 0;  // fraction of speed removed by a hit
  double SlowDuration = 0;
  double PoisonDamage = 0;
  double PoisonDuration = 0;
  bool OnlyTargetUnpoisoned = false;
  double BurnDamage = 0;
  double BurnDuration = 0;
  lq::data::TargetMode TargetMode = lq::data::TargetMode::First;
  bool OnlyTargetFlying = false;
  bool CanTargetFlying = false;
  std::int64_t Cost = 0;
  // Entry L is the price of the upgrade from level L to L + 1 (levels 0-3).
  std::array<std::int64_t, 3> UpgradeCost{};
  std::int64_t UnlockCost = 0;   // crystals for a manual unlock
  std::int64_t UnlockLevel = 0;  // campaign level from which it is available
  // Per-level factors; at upgrade level L the base value is scaled by factor^L.
  double DamageUpgrade = 0;
  double RangeUpgrade = 0;
  double FireRateUpgrade = 0;
  double PulseCooldownReduction = 0;  // Tempo Relay
  double PulseUltCharge = 0;          // Tempo Relay
  std::int64_t PulseBeats = 0;        // Tempo Relay
  double PrismDamageBoost = 0;        // Prism Splitter
  std::int64_t PrismPierceBonus = 0;  // Prism Splitter
  std::int64_t DroneCount = 0;        // Drone Nexus
  double DroneAttackRate = 0;         // Drone Nexus
  double SentinelArcWidth = 0;        // Sentinel Array, radians
  double SentinelPinDuration = 0;     // Sentinel Array
  double SentinelPinCooldown = 0;     // Sentinel Array
  bool IsHero = false;
  // Given as the record joins the table, never by the record literals.
  lq::data::FrequencyBand FrequencyBand = lq::data::FrequencyBand::None;
};

// The 21 towers in ascending unlock level, then the heroes. The pending
// showcase lookup and the automatic unlocks walk it from first to last.
inline constexpr std::array<std::string_view, 21> TowerUnlockOrder = {
    "pulse",         "splash",         "beam",          "rapid",          "missile",
    "slowing",       "poison",         "sniper",        "tesla",          "disruptor",
    "gravity",       "drone",          "prism",         "sentinel",       "nexus",
    "tempo",         "hero_overture",  "hero_adagio",   "hero_staccato",  "hero_crescendo",
    "hero_cacophony",
};

// The shared record of a tower, or nullptr. Never allocates.
const TowerDef* GetTower(std::string_view id);

// The record's UnlockCost / UnlockLevel, or 0 for an unknown tower.
std::int64_t GetTowerUnlockCost(std::string_view id);
std::int64_t GetTowerUnlockLevel(std::string_view id);

// Total tower experience needed to reach an experience level. Levels other
// than 2, 3 and 4 answer as level 5.
std::int64_t XPThreshold(std::int64_t level, bool isHero);

// The whole tower table, read-only, for readers that walk every tower.
const IDTable<TowerDef>& TowerTable();

// Start-up steps, run by Init in the catalogue's fixed order.
void RegisterStandardTowers();
// Enters one more tower (the hero towers join this way). Each of the 21
// towers gets its music band as it joins; any other keeps band None.
void AddTowerRecord(TowerDef def);

}  // namespace lq::data
