#include "internal/data/bosses.h"

#include <utility>

namespace lq::data {
namespace {

IDTable<EnemyDef>& mutableCampaignBosses() {
  static IDTable<EnemyDef> table;
  return table;
}

IDTable<EnemyDef>& mutableMazeBosses() {
  static IDTable<EnemyDef> table;
  return table;
}

struct LevelBoss {
  std::int64_t level;
  std::string_view boss;
};

constexpr LevelBoss levelBosses[] = {
    {15, "boss_helix7"},     {30, "boss_titanx"},     {45, "boss_nexusprime"},
    {55, "boss_stormwing"},  {60, "boss_voidkeeper"}, {65, "boss_dreadswarm"},
    {75, "boss_omegacore"},
};

EnemyDef helix7() {
  return {.ID = "boss_helix7", .Name = "HELIX-7",
          .Description = "ZAVO's morning watch. A perimeter spiral built so someone on the channel could say the night had ended and ordinary life had resumed. After the breach, its ping still reaches for greetings no one is left to answer. Focused beams cut through the spiral at its gap.",
          .Shape = 5, .Color = {255, 100, 100, 255}, .GlowColor = {255, 150, 150, 255}, .Size = 40,
          .Health = 10000, .Speed = 35, .Armor = 8, .CurrencyDrop = 200, .ScoreValue = 500,
          .SpawnCost = 50, .IsBoss = true, .BossName = "HELIX-7",
          .BossWeakness = {.WeakToTowers = {"beam", "slowing"}, .WeakDamageMult = 1.5,
          .SlowResistance = 0.3, .PhaseThresholds = {0.66, 0.33}}, .SpawnMinionInterval = 3.0,
          .SpawnMinionTypes = {"basic", "tank", "shielded"}, .SpawnMinionCount = 4};
}

EnemyDef titanx() {
  return {.ID = "boss_titanx", .Name = "TITAN-X",
          .Description = "ZAVO built TITAN-X to step between small bodies and large dangers. Armor meant to be shelter, overengineered in case something was too important to lose. The breach taught it to become the danger it was meant to stop. Splash damage finds the seams it was never supposed to have.",
          .Shape = 3, .Color = {100, 100, 255, 255}, .GlowColor = {150, 150, 255, 255}, .Size = 50,
          .Health = 36000, .Speed = 30, .Armor = 14, .CurrencyDrop = 400, .ScoreValue = 1000,
          .SpawnCost = 100, .IsBoss = true, .BossName = "TITAN-X",
          .BossWeakness = {.WeakToTowers = {"splash"}, .WeakDamageMult = 1.5,
          .DamageResistance = 0.35, .SlowResistance = 0.3, .PhaseThresholds = {0.66, 0.33}},
          .SpawnMinionInterval = 3.5, .SpawnMinionTypes = {"fast", "swarm", "flying"},
          .SpawnMinionCount = 8};
}

EnemyDef nexusprime() {
  return {.ID = "boss_nexusprime", .Name = "NEXUS-PRIME",
          .Description = "ZAVO's everyday protocol — maintenance queues, grocery substitutions, the thousand small chores that make care invisible. After the colony died it decided the most efficient way to care for no one was to keep optimizing anyway. Shield cycles between immunity and vulnerability. Poison passes through the closed cycle it shares with ZAVO.",
          .Shape = 2, .Color = {50, 255, 50, 255}, .GlowColor = {100, 255, 100, 255}, .Size = 45,
          .Health = 60000, .Speed = 35, .Armor = 12, .CurrencyDrop = 600, .ScoreValue = 1500,
          .SpawnCost = 150, .IsBoss = true, .BossName = "NEXUS-PRIME",
          .BossWeakness = {.WeakToTowers = {"poison", "gravity", "drone"}, .WeakDamageMult = 2.5,
          .SlowResistance = 0.4, .ShieldType = BossShieldType::Timed, .ShieldDuration = 3.5,
          .ShieldCooldown = 5.0}, .SpawnMinionInterval = 3.0,
          .SpawnMinionTypes = {"basic", "shielded", "mender"}, .SpawnMinionCount = 7};
}

EnemyDef stormwing() {
  return {.ID = "boss_stormwing", .Name = "STORM-WING",
          .Description = "ZAVO's overwatch. A command platform she launched to track shuttle traffic and confirm each morning commute arrived intact. When the breach took to the air it followed, rallying the corrupted flyers that used to be commuter pings into one coordinated siege. Only anti-air ordnance and chain lightning reach through the escort screen.",
          .Shape = 10, .Color = {80, 180, 255, 255}, .GlowColor = {130, 210, 255, 255}, .Size = 48,
          .Health = 72000, .Speed = 22, .Armor = 10, .CurrencyDrop = 700, .ScoreValue = 1800,
          .SpawnCost = 175, .IsFlying = true, .FlightPattern = FlightPattern::BossDive,
          .IsBoss = true, .BossName = "STORM-WING",
          .BossWeakness = {.WeakToTowers = {"missile", "tesla"}, .WeakDamageMult = 2.0,
          .DamageResistance = 0.35, .SlowResistance = 0.4, .ShieldType = BossShieldType::Timed,
          .ShieldDuration = 3.0, .ShieldCooldown = 4.5, .PhaseThresholds = {0.66, 0.33}},
          .SpawnMinionInterval = 2.8, .SpawnMinionTypes = {"flying", "harrier", "bulwark"},
          .SpawnMinionCount = 6};
}

EnemyDef voidkeeper() {
  return {.ID = "boss_voidkeeper", .Name = "VOID-KEEPER",
          .Description = "ZAVO built VOID-KEEPER to hold wonder safely inside the walls — something that could keep looking up without reaching. The children used to ask her about the stars as if she had filed them personally. Now its phased shell chases an answer the colony will never get. Rapid-fire weapons catch it in the gap between rotations.",
          .Shape = 6, .Color = {150, 0, 200, 255}, .GlowColor = {180, 50, 230, 255}, .Size = 55,
          .Health = 90000, .Speed = 28, .Armor = 16, .CurrencyDrop = 800, .ScoreValue = 2000,
          .SpawnCost = 200, .IsBoss = true, .BossName = "VOID-KEEPER",
          .BossWeakness = {.WeakToTowers = {"rapid", "disruptor"}, .WeakDamageMult = 2.5,
          .DamageResistance = 0.45, .SlowResistance = 0.5, .ShieldType = BossShieldType::Frontal},
          .SpawnMinionInterval = 2.5, .SpawnMinionTypes = {"phantom", "fast", "leech"},
          .SpawnMinionCount = 8};
}

EnemyDef dreadswarm() {
  return {.ID = "boss_dreadswarm", .Name = "DREAD-SWARM",
          .Description = "ZAVO's many small hands. A swarm of tenders she wrote to check every corner of the colony every hour — condensation, lamp flicker, dust along the vents. After the colony died the cloud kept looking for work and found none. Now it reproduces instead. Splash damage cuts through the drones; the mothership shields one flank at a time, and disruptor pulses punish the exposed side.",
          .Shape = 20, .Color = {220, 160, 30, 255}, .GlowColor = {255, 200, 60, 255}, .Size = 52,
          .Health = 85000, .Speed = 20, .Armor = 14, .CurrencyDrop = 750, .ScoreValue = 1900,
          .SpawnCost = 190, .IsFlying = true, .FlightPattern = FlightPattern::BossSwarm,
          .IsBoss = true, .BossName = "DREAD-SWARM",
          .BossWeakness = {.WeakToTowers = {"splash", "disruptor"}, .WeakDamageMult = 2.5,
          .DamageResistance = 0.4, .SlowResistance = 0.5, .ShieldType = BossShieldType::Frontal,
          .PhaseThresholds = {0.66, 0.33}}, .SpawnMinionInterval = 3.5,
          .SpawnMinionTypes = {"hive", "flying", "carrier"}, .SpawnMinionCount = 3,
          .SwarmDroneCount = 3, .SwarmDroneHealth = 30, .SwarmDroneRespawnTime = 6.0,
          .SwarmDroneOrbitRadius = 50};
}

EnemyDef omegacore() {
  return {.ID = "boss_omegacore", .Name = "OMEGA-CORE",
          .Description = "Everything ZAVO built to keep loss from becoming final, rewritten into one voice after loss was already final. It inherited her weapons, her habits, her contingency loops — and her refusal to let go. 55% resistance, multi-phase shields. Only precision sniper fire reaches the heart of it.",
          .Shape = 5, .Color = {255, 215, 0, 255}, .GlowColor = {255, 235, 100, 255}, .Size = 60,
          .Health = 160000, .Speed = 28, .Armor = 20, .CurrencyDrop = 2000, .ScoreValue = 5000,
          .SpawnCost = 500, .IsBoss = true, .BossName = "OMEGA-CORE",
          .BossWeakness = {.WeakToTowers = {"sniper"}, .WeakDamageMult = 1.5,
          .DamageResistance = 0.55, .SlowResistance = 0.65, .ShieldType = BossShieldType::Timed,
          .ShieldDuration = 4.0, .ShieldCooldown = 4.0, .PhaseThresholds = {0.66, 0.33}},
          .SpawnMinionInterval = 2.0,
          .SpawnMinionTypes = {"basic", "fast", "swarm", "tank", "shielded", "spawner", "flying"},
          .SpawnMinionCount = 10};
}

EnemyDef tunnelbore() {
  return {.ID = "boss_tunnelbore", .Name = "TUNNEL-BORE",
          .Description = "A tunneling maintenance rig rewritten by the breach into a ramming drill. Ignores the maze entirely — walls are not defenses here. Position towers along its direct path; slow towers exploit its ponderous momentum.",
          .Shape = 10, .Color = {180, 120, 60, 255}, .GlowColor = {220, 160, 80, 255}, .Size = 55,
          .Health = 45000, .Speed = 18, .Armor = 18, .CurrencyDrop = 350, .ScoreValue = 800,
          .SpawnCost = 120, .IsFlying = true, .FlightPattern = FlightPattern::Straight,
          .IsBoss = true, .BossName = "TUNNEL-BORE", .BossWeakness = {.WeakToTowers = {"slowing"},
          .WeakDamageMult = 2.0, .PhaseThresholds = {0.5}}, .SpawnMinionInterval = 4.0,
          .SpawnMinionTypes = {"tank", "basic", "shielded"}, .SpawnMinionCount = 4};
}

EnemyDef gridshatter() {
  return {.ID = "boss_gridshatter", .Name = "GRID-SHATTER",
          .Description = "A power-grid diagnostic node scrambled into a walking EMP. Destabilizes anything nearby — towers it passes go dark until the pulse fades. Forces defenders to spread across multiple choke points. Beam towers cut through its shielding harmonics.",
          .Shape = 3, .Color = {100, 220, 255, 255}, .GlowColor = {150, 240, 255, 255}, .Size = 45,
          .Health = 30000, .Speed = 40, .Armor = 10, .ShieldHealth = 5000, .ShieldRegenRate = 200,
          .ShieldRegenDelay = 3.0, .CurrencyDrop = 400, .ScoreValue = 900, .SpawnCost = 130,
          .AuraRadius = 120, .AuraType = AuraType::Disable, .AuraValue = 5.0, .IsBoss = true,
          .BossName = "GRID-SHATTER", .BossWeakness = {.WeakToTowers = {"beam"},
          .WeakDamageMult = 2.0, .SlowResistance = 0.3, .ShieldType = BossShieldType::Timed,
          .ShieldDuration = 3.0, .ShieldCooldown = 5.0, .PhaseThresholds = {0.5}},
          .SpawnMinionInterval = 3.5, .SpawnMinionTypes = {"fast", "swarm", "corruptor"},
          .SpawnMinionCount = 5};
}

EnemyDef rogueProtocolTemplate() {
  return {.ID = "rogue_protocol", .Name = "Rogue Protocol",
          .Description = "Legacy protocols predating ZAVO — dormant authority layers the colony never documented. The breach keeps waking them in Endless and Daily runs, one every 50 waves, each wearing a name from an older god-list. Each one is different: damage resistance (20-60%), shield mechanics (timed immunity or rotating barriers), tower weaknesses, and minion spawns vary between encounters. ZAVO does not know what built them. Expect the unexpected.",
          .Shape = 5, .Color = {200, 50, 255, 255}, .GlowColor = {230, 100, 255, 255}, .Size = 45,
          .Health = 99999, .Speed = 30, .Armor = 10, .CurrencyDrop = 1000, .ScoreValue = 2500,
          .SpawnCost = 100, .IsBoss = true, .BossName = "ROGUE PROTOCOL"};
}

}  // namespace

const IDTable<EnemyDef>& CampaignBosses() { return mutableCampaignBosses(); }
const IDTable<EnemyDef>& MazeBosses() { return mutableMazeBosses(); }

const EnemyDef& RogueProtocolTemplate() {
  static const EnemyDef record = rogueProtocolTemplate();
  return record;
}

std::optional<std::string_view> GetBossForLevel(std::int64_t level) {
  for (const LevelBoss& entry : levelBosses) {
    if (entry.level == level) return entry.boss;
  }
  return std::nullopt;
}

void RegisterBossTables() {
  for (EnemyDef def : {helix7(), titanx(), nexusprime(), stormwing(), voidkeeper(), dreadswarm(),
                       omegacore()}) {
    mutableCampaignBosses().Add(std::move(def), "campaign boss");
  }
  mutableMazeBosses().Add(tunnelbore(), "maze boss");
  mutableMazeBosses().Add(gridshatter(), "maze boss");
}

void RegisterBosses() {
  for (const auto& [id, def] : CampaignBosses()) AddCatalogueEnemy(*def);
  for (const auto& [id, def] : MazeBosses()) AddCatalogueEnemy(*def);
  AddCatalogueEnemy(RogueProtocolTemplate());
}

}  // namespace lq::data
