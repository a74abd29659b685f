#include "internal/data/enemies.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/fatal.h"

namespace lq::data {
namespace {

IDTable<EnemyDef>& mutableKinds() {
  static IDTable<EnemyDef> table;
  return table;
}

// The enemy table: sorted by ID so that a lookup is a binary search over a
// flat array, and registering allocates nothing while reserved room lasts.
// Game thread only after start-up (see enemies.h).
std::vector<EnemyTableEntry>& entries() {
  static std::vector<EnemyTableEntry> table;
  return table;
}

std::vector<EnemyTableEntry>::iterator lowerBound(std::string_view id) {
  auto& table = entries();
  return std::lower_bound(
      table.begin(), table.end(), id,
      [](const EnemyTableEntry& e, std::string_view key) { return e.Def->ID < key; });
}

std::vector<EnemyDef> enemyKinds() {
  return {
      {.ID = "basic", .Name = "Drone",
       .Description = "Standard combat unit. No special abilities, but appears in large numbers. The backbone of enemy forces.",
       .Shape = 1, .Color = {255, 50, 100, 255}, .GlowColor = {255, 100, 150, 255}, .Size = 15,
       .Health = 60, .Speed = 80, .CurrencyDrop = 10, .ScoreValue = 10, .SpawnCost = 1},
      {.ID = "fast", .Name = "Runner",
       .Description = "High-speed infiltrator that rushes through defenses before towers can react. Prioritize slowing towers.",
       .Shape = 0, .Color = {0, 255, 100, 255}, .GlowColor = {50, 255, 150, 255}, .Size = 12,
       .Health = 30, .Speed = 160, .CurrencyDrop = 8, .ScoreValue = 15, .SpawnCost = 1},
      {.ID = "tank", .Name = "Heavy",
       .Description = "Heavily armored assault unit. Armor reduces all incoming damage. Slow but extremely durable. Use high-damage towers.",
       .Counter = "Heavy armor cuts chip damage. Beam Cannon and Rail Cannon punch through; Splash and Tesla don't.",
       .Shape = 3, .Color = {150, 100, 255, 255}, .GlowColor = {180, 130, 255, 255}, .Size = 22,
       .Health = 250, .Speed = 40, .Armor = 6, .CurrencyDrop = 25, .ScoreValue = 30,
       .SpawnCost = 3},
      {.ID = "swarm", .Name = "Swarmer",
       .Description = "Tiny, fast units that overwhelm defenses through sheer numbers. Released when a Spawner is destroyed. Splash damage is very effective.",
       .Shape = 7, .Color = {255, 255, 100, 255}, .GlowColor = {255, 255, 150, 255}, .Size = 8,
       .Health = 15, .Speed = 120, .CurrencyDrop = 3, .ScoreValue = 5, .SpawnCost = 0},
      {.ID = "shielded", .Name = "Guardian",
       .Description = "Protected by a regenerating energy shield. Shield absorbs damage and regenerates after 3 seconds without taking hits.",
       .Counter = "The shield soaks the first volley. Strip it with sustained fire or a Disruptor field, then any tower finishes.",
       .Shape = 2, .Color = {100, 150, 255, 255}, .GlowColor = {130, 180, 255, 255}, .Size = 18,
       .Health = 80, .Speed = 60, .ShieldHealth = 50, .ShieldRegenRate = 10, .ShieldRegenDelay = 3,
       .CurrencyDrop = 20, .ScoreValue = 25, .SpawnCost = 2},
      {.ID = "spawner", .Name = "Spawner",
       .Description = "Mobile spawning platform. When destroyed, releases a swarm of smaller units. Kill it away from your core.",
       .Counter = "Releases a swarm on death — drop it FAR from your core. Splash towers handle the cloud that follows.",
       .Shape = 6, .Color = {255, 150, 50, 255}, .GlowColor = {255, 180, 100, 255}, .Size = 24,
       .Health = 120, .Speed = 50, .CurrencyDrop = 15, .ScoreValue = 20, .SpawnCost = 4,
       .SpawnOnDeath = "swarm", .SpawnOnDeathCount = 8},
      {.ID = "boss", .Name = "Overlord",
       .Description = "Command unit with heavy armor and massive health pool. A serious threat that requires focused firepower to bring down.",
       .Shape = 5, .Color = {255, 50, 50, 255}, .GlowColor = {255, 100, 100, 255}, .Size = 35,
       .Health = 1000, .Speed = 30, .Armor = 10, .CurrencyDrop = 100, .ScoreValue = 200,
       .SpawnCost = 10},
      {.ID = "flying", .Name = "Interceptor",
       .Description = "Aerial unit that flies directly to the core, bypassing ground paths. Requires anti-air towers: Rail Cannon, Missile Launcher, Phase Disruptor, Drone Nexus, or Sentinel Array.",
       .Counter = "Bypasses paths. Only anti-air towers reach it: Rail Cannon, Missile Launcher, Phase Disruptor, Drone Nexus, Sentinel Array.",
       .Shape = 9, .Color = {150, 200, 255, 255}, .GlowColor = {180, 220, 255, 255}, .Size = 14,
       .Health = 50, .Speed = 140, .CurrencyDrop = 12, .ScoreValue = 20, .SpawnCost = 2,
       .IsFlying = true},
      {.ID = "harrier", .Name = "Harrier",
       .Description = "Strike craft that darts laterally across the battlefield while closing on the core. Harder to pin down than an Interceptor.",
       .Counter = "Strafes laterally to break locks. Sustained-tracking towers like Tesla or Beam ignore the dance.",
       .Shape = 15, .Color = {120, 255, 210, 255}, .GlowColor = {170, 255, 230, 255}, .Size = 15,
       .Health = 28, .Speed = 155, .CurrencyDrop = 14, .ScoreValue = 24, .SpawnCost = 2,
       .IsFlying = true, .FlightPattern = FlightPattern::Strafe, .StrafeAmplitude = 0.95,
       .StrafeFrequency = 1.8},
      {.ID = "commander", .Name = "Commander",
       .Description = "Field commander that accelerates nearby units. Destroying it removes the speed boost from its allies.",
       .Counter = "Speed aura makes the lane fast — kill the Commander FIRST and the rest of the wave slows back to walk pace.",
       .Shape = 4, .Color = {255, 120, 50, 255}, .GlowColor = {255, 150, 80, 255}, .Size = 18,
       .Health = 90, .Speed = 65, .Armor = 2, .CurrencyDrop = 20, .ScoreValue = 25, .SpawnCost = 3,
       .AuraRadius = 120, .AuraType = AuraType::Speed, .AuraValue = 0.35},
      {.ID = "warden", .Name = "Warden",
       .Description = "Shield generator that projects energy barriers onto nearby units. Shields persist after the Warden is destroyed but won't regenerate.",
       .Counter = "Hands shields to everyone nearby. Drop the Warden first; the lingering shields stop regenerating.",
       .Shape = 8, .Color = {80, 200, 255, 255}, .GlowColor = {120, 220, 255, 255}, .Size = 20,
       .Health = 140, .Speed = 45, .Armor = 4, .CurrencyDrop = 30, .ScoreValue = 35,
       .SpawnCost = 4, .AuraRadius = 100, .AuraType = AuraType::Shield, .AuraValue = 40},
      {.ID = "mender", .Name = "Mender",
       .Description = "Combat medic that rapidly heals nearby units. Fragile but devastating if left unchecked. Kill on sight.",
       .Counter = "Fragile body, vital aura. Kill on sight or your damage isn't sticking to anything in its bubble.",
       .Shape = 6, .Color = {180, 255, 180, 255}, .GlowColor = {200, 255, 200, 255}, .Size = 14,
       .Health = 50, .Speed = 70, .CurrencyDrop = 18, .ScoreValue = 30, .SpawnCost = 3,
       .AuraRadius = 100, .AuraType = AuraType::Heal, .AuraValue = 15},
      {.ID = "carrier", .Name = "Carrier",
       .Description = "Mobile airfield that periodically launches Interceptors. Heavily armored. Destroy it before it overwhelms your air defenses.",
       .Counter = "Spawns flying Interceptors while alive. Drop the Carrier with sustained anti-air to stop the bleed at the source.",
       .Shape = 10, .Color = {200, 180, 50, 255}, .GlowColor = {230, 210, 80, 255}, .Size = 22,
       .Health = 180, .Speed = 35, .Armor = 4, .CurrencyDrop = 30, .ScoreValue = 40,
       .SpawnCost = 5, .SpawnMinionInterval = 5, .SpawnMinionTypes = {"flying"},
       .SpawnMinionCount = 2},
      {.ID = "relay", .Name = "Relay",
       .Description = "Jammer craft that weakens nearby towers and opens gaps for other flyers.",
       .Counter = "Drains nearby tower output. Shoot it down from range before it reaches your defensive line.",
       .Shape = 19, .Color = {255, 120, 150, 255}, .GlowColor = {255, 170, 210, 255}, .Size = 18,
       .Health = 55, .Speed = 60, .Armor = 1, .CurrencyDrop = 20, .ScoreValue = 32, .SpawnCost = 4,
       .IsFlying = true, .FlightPattern = FlightPattern::Relay, .AuraRadius = 130,
       .AuraType = AuraType::Drain, .AuraValue = 0.12},
      {.ID = "mirage", .Name = "Mirage",
       .Description = "Phase-skipping flyer that vanishes between lock windows.",
       .Counter = "Phases out and goes untargetable. Burst hard during the visible window — Drone Nexus pursues through gaps.",
       .Shape = 13, .Color = {205, 175, 255, 255}, .GlowColor = {225, 195, 255, 255}, .Size = 15,
       .Health = 50, .Speed = 95, .CurrencyDrop = 18, .ScoreValue = 28, .SpawnCost = 4,
       .IsFlying = true, .PhaseInterval = 2.4, .PhasedDuration = 1},
      {.ID = "bulwark", .Name = "Bulwark",
       .Description = "Heavy escort craft that projects temporary shields onto nearby flyers.",
       .Counter = "Hands shields to other flyers. Phase Disruptor strips the field, then Rail Cannon / Missile Launcher mop up.",
       .Shape = 9, .Color = {120, 210, 255, 255}, .GlowColor = {160, 230, 255, 255}, .Size = 20,
       .Health = 120, .Speed = 44, .Armor = 2, .CurrencyDrop = 28, .ScoreValue = 38,
       .SpawnCost = 5, .IsFlying = true, .AuraRadius = 110, .AuraType = AuraType::Shield,
       .AuraValue = 20},
      {.ID = "bomber", .Name = "Bomber",
       .Description = "Attack craft that makes direct bombing runs on tower positions, scrambling each target before peeling off to the next.",
       .Counter = "Scrambles tower positions on bombing runs. Anti-air priority — kill it before it lands a payload.",
       .Shape = 18, .Color = {255, 140, 90, 255}, .GlowColor = {255, 180, 120, 255}, .Size = 18,
       .Health = 80, .Speed = 65, .Armor = 1, .CurrencyDrop = 26, .ScoreValue = 42, .SpawnCost = 5,
       .IsFlying = true, .FlightPattern = FlightPattern::Bombing, .PayloadInterval = 4,
       .PayloadRadius = 72, .PayloadDisableFor = 1.25},
      {.ID = "phantom", .Name = "Phantom",
       .Description = "Phase-shifting unit that becomes untargetable periodically. Time your shots for the visible window.",
       .Counter = "Untargetable while phased. Stack damage on the visible window — Tesla and Beam keep tracking.",
       .Shape = 7, .Color = {180, 150, 255, 255}, .GlowColor = {200, 180, 255, 255}, .Size = 16,
       .Health = 70, .Speed = 90, .CurrencyDrop = 15, .ScoreValue = 25, .SpawnCost = 3,
       .PhaseInterval = 3, .PhasedDuration = 2},
      {.ID = "corruptor", .Name = "Corruptor",
       .Description = "Emits a disabling field that shuts down nearby towers. Prioritize eliminating it from range before it reaches your defenses.",
       .Counter = "Disables every tower it walks past. Drop it from range — Rail Cannon / Sentinel Array pin it before contact.",
       .Shape = 3, .Color = {200, 50, 150, 255}, .GlowColor = {230, 80, 180, 255}, .Size = 20,
       .Health = 120, .Speed = 55, .Armor = 3, .CurrencyDrop = 25, .ScoreValue = 35,
       .SpawnCost = 4, .AuraRadius = 130, .AuraType = AuraType::Disable, .AuraValue = 1},
      {.ID = "leech", .Name = "Leech",
       .Description = "Drains power from nearby towers, reducing their damage and fire rate. Fast but fragile. Splash damage clears groups effectively.",
       .Counter = "Saps tower DPS within its aura. Fragile — splash AoE shreds groups before they reach your line.",
       .Shape = 0, .Color = {200, 50, 50, 255}, .GlowColor = {230, 80, 80, 255}, .Size = 14,
       .Health = 65, .Speed = 85, .CurrencyDrop = 12, .ScoreValue = 20, .SpawnCost = 3,
       .AuraRadius = 110, .AuraType = AuraType::Drain, .AuraValue = 0.4},
      {.ID = "shade", .Name = "Shade",
       .Description = "Blinks forward and backward along the path, breaking tower target locks and dodging projectiles in flight.",
       .Counter = "Blinks to break locks. Drone Nexus pursues through teleports; AoE catches the destination.",
       .Shape = 17, .Color = {140, 180, 220, 255}, .GlowColor = {170, 210, 255, 255}, .Size = 15,
       .Health = 55, .Speed = 100, .CurrencyDrop = 12, .ScoreValue = 20, .SpawnCost = 3,
       .BlinkInterval = 3, .BlinkDistance = 40, .BlinkDuration = 0.4},
      {.ID = "hive", .Name = "Hive",
       .Description = "Flying escort with 3 indestructible core drones. Locks onto an ally and deploys additional destructible drones around them. Kill the Hive to stop both swarms.",
       .Counter = "Wrapped in drones that intercept fire. Splash and Tesla strip the swarm; Beam burns the core.",
       .Shape = 20, .Color = {220, 190, 60, 255}, .GlowColor = {255, 220, 80, 255}, .Size = 20,
       .Health = 100, .Speed = 50, .Armor = 2, .CurrencyDrop = 28, .ScoreValue = 36,
       .SpawnCost = 5, .IsFlying = true, .FlightPattern = FlightPattern::Escort,
       .SwarmDroneCount = 3, .SwarmDroneHealth = 15, .SwarmDroneRespawnTime = 8,
       .SwarmDroneOrbitRadius = 40},
  };
}

}  // namespace

const EnemyDef* GetEnemy(std::string_view id) {
  auto it = lowerBound(id);
  return it != entries().end() && it->Def->ID == id ? it->Def : nullptr;
}

std::span<const EnemyTableEntry> EnemyTable() { return entries(); }

const IDTable<EnemyDef>& EnemyKinds() { return mutableKinds(); }

base::Status RegisterEnemyDef(std::shared_ptr<const EnemyDef> def) {
  if (!def) return base::Fail("register enemy: no record");
  if (def->ID.empty()) return base::Fail("register enemy: empty identifier");
  auto it = lowerBound(def->ID);
  if (it == entries().end() || it->Def->ID != def->ID) {
    entries().insert(it, EnemyTableEntry{def.get(), std::move(def)});
    return {};
  }
  if (!it->Generated) {
    return base::Failf("register enemy {:?}: the catalogue's own record cannot be replaced",
                       def->ID);
  }
  *it = EnemyTableEntry{def.get(), std::move(def)};
  return {};
}

bool ReleaseEnemyDef(const EnemyDef& def) {
  auto it = lowerBound(def.ID);
  if (it == entries().end() || it->Def != &def || !it->Generated) return false;
  entries().erase(it);
  return true;
}

void ReserveEnemyTable(std::size_t extra) { entries().reserve(entries().size() + extra); }

void RegisterEnemyKinds() {
  for (EnemyDef& def : enemyKinds()) AddCatalogueEnemy(mutableKinds().Add(std::move(def), "enemy"));
}

void AddCatalogueEnemy(const EnemyDef& def) {
  auto it = lowerBound(def.ID);
  if (it != entries().end() && it->Def->ID == def.ID) {
    base::Fatal("[DATA] duplicate enemy \"" + def.ID + "\"");
  }
  entries().insert(it, EnemyTableEntry{&def, nullptr});
}

}  // namespace lq::data
