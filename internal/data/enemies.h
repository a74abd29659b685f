// Enemies as authored content: the enemy record with its boss tuning, the
// enemy table holding the 22 enemy kinds and, after start-up, the catalogue's
// bosses, and the registration of bosses generated during play.
//
// The enemy table is the one catalogue table that changes after start-up: the
// game thread registers generated bosses into it and releases them when the
// encounter ends. It has no lock, so those writes happen on the game thread
// only, never while worker threads read enemies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "internal/data/id_table.h"
#include "internal/data/types.h"

namespace lq::data {

// How a flying enemy moves.
enum class FlightPattern : std::int64_t {
  Straight = 0,  // straight toward its goal
  Weave = 1,     // straight with a sinusoidal weave of the heading
  Strafe = 2,    // lateral darting (needs StrafeAmplitude > 0, else Straight)
  Relay = 3,     // goal-seeking flight
  Bombing = 4,   // bombing runs from tower to tower
  Escort = 5,    // escort flight beside an ally
  BossDive = 6,  // a boss's flight with dives
  BossSwarm = 7, // a boss swarm's flight
};

// What an enemy's aura does within AuraRadius.
enum class AuraType : std::int64_t {
  None = 0,
  Speed = 1,    // AuraValue: speed bonus fraction; strongest counts, no stacking
  Shield = 2,   // AuraValue: shield points, once, to enemies without their own
  Heal = 3,     // AuraValue: health per second, never above maximum
  Disable = 4,  // switches off towers in range
  Drain = 5,    // AuraValue: fraction of tower output removed; strongest counts
};

enum class BossShieldType : std::int64_t {
  None = 0,
  Timed = 1,    // no damage at all while up
  Frontal = 2,  // hits from less than 90 degrees off the facing do nothing
};

// Boss damage rules; empty for ordinary enemies.
struct BossWeakness {
  std::vector<TowerID> WeakToTowers;
  double WeakDamageMult = 0;
  double DamageResistance = 0;  // hit × (1 − resistance) when above 0
  double SlowResistance = 0;
  BossShieldType ShieldType = BossShieldType::None;
  double ShieldDuration = 0;
  double ShieldCooldown = 0;
  std::vector<double> PhaseThresholds;  // fractions of max health, descending
};

// The authored record of one enemy kind or boss. Records are shared: readers
// never change them.
struct EnemyDef {
  EnemyID ID;
  std::string Name;
  std::string Description;
  std::string Counter;  // short counter tip
  ShapeType Shape = 0;
  RGBA Color;
  RGBA GlowColor;
  double Size = 0;
  double Health = 0;
  double Speed = 0;
  double Armor = 0;
  double ShieldHealth = 0;
  double ShieldRegenRate = 0;   // points per second
  double ShieldRegenDelay = 0;  // seconds without hits before regenerating
  std::int64_t CurrencyDrop = 0;
  std::int64_t ScoreValue = 0;
  std::int64_t SpawnCost = 0;
  EnemyID SpawnOnDeath;
  std::int64_t SpawnOnDeathCount = 0;
  bool IsFlying = false;
  lq::data::FlightPattern FlightPattern = lq::data::FlightPattern::Straight;
  double StrafeAmplitude = 0;
  double StrafeFrequency = 0;
  double PayloadInterval = 0;
  double PayloadRadius = 0;
  double PayloadDisableFor = 0;
  double AuraRadius = 0;
  lq::data::AuraType AuraType = lq::data::AuraType::None;
  double AuraValue = 0;
  double PhaseInterval = 0;   // seconds visible before phasing out
  double PhasedDuration = 0;  // seconds phased out
  double BlinkInterval = 0;
  double BlinkDistance = 0;
  double BlinkDuration = 0;
  bool IsBoss = false;
  std::string BossName;
  std::string Boss3DShaderID;
  lq::data::BossWeakness BossWeakness;
  double SpawnMinionInterval = 0;
  EnemyID SpawnMinionType;  // used only when SpawnMinionTypes is empty
  std::vector<EnemyID> SpawnMinionTypes;
  std::int64_t SpawnMinionCount = 0;
  std::int64_t SwarmDroneCount = 0;
  double SwarmDroneHealth = 0;
  double SwarmDroneRespawnTime = 0;
  double SwarmDroneOrbitRadius = 0;
};

// The record stored under id, or nullptr. Never allocates.
const EnemyDef* GetEnemy(std::string_view id);

// One entry of the enemy table.
struct EnemyTableEntry {
  const EnemyDef* Def = nullptr;
  // The owner of a boss registered during play; empty for the catalogue's own
  // records, which live for the whole process.
  std::shared_ptr<const EnemyDef> Generated;
};

// The whole enemy table, sorted by ID, for readers that walk every entry.
std::span<const EnemyTableEntry> EnemyTable();

// The 22 authored enemy kinds, without the bosses.
const IDTable<EnemyDef>& EnemyKinds();

// Game thread only. Stores a boss generated during play under its ID,
// replacing an earlier generated record with that ID. The catalogue's own
// records (the enemy kinds and the start-up bosses) are never replaced:
// registering over one of them fails and changes nothing.
base::Status RegisterEnemyDef(std::shared_ptr<const EnemyDef> def);

// Game thread only. Removes def's entry when the table still holds this very
// record; an entry replaced meanwhile stays, and so do the catalogue's own
// records. Returns whether it removed one.
bool ReleaseEnemyDef(const EnemyDef& def);

// Game thread only. Makes room for extra registrations, so that registering
// that many allocates nothing.
void ReserveEnemyTable(std::size_t extra);

// Start-up steps, run by Init in the catalogue's fixed order.
void RegisterEnemyKinds();  // the 22 enemy kinds
// Enters one of the catalogue's own records, which must outlive the process's
// use of the table (a start-up boss). A taken ID is a broken start-up.
void AddCatalogueEnemy(const EnemyDef& def);

}  // namespace lq::data
