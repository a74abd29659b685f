#include "internal/data/bosses.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "internal/data/init_test_env.h"

namespace lq::data {
namespace {

class BossesTest : public InitializedCatalogueTest {};

TEST_F(BossesTest, EveryCatalogueBossJoinsTheEnemyTableAsTheSameRecord) {
  EXPECT_EQ(CampaignBosses().size(), 7u);
  EXPECT_EQ(MazeBosses().size(), 2u);
  for (const auto* table : {&CampaignBosses(), &MazeBosses()}) {
    for (const auto& [id, def] : *table) {
      EXPECT_EQ(GetEnemy(id), def.get()) << id;
      EXPECT_TRUE(def->IsBoss) << id;
      EXPECT_EQ(def->Name, def->BossName) << id;
      EXPECT_TRUE(def->Boss3DShaderID.empty()) << id;
      EXPECT_TRUE(def->Counter.empty()) << id;
    }
  }
  EXPECT_EQ(GetEnemy("rogue_protocol"), &RogueProtocolTemplate());
}

TEST_F(BossesTest, BossesMatchTheirAuthoredValues) {
  using Look = std::tuple<std::string, ShapeType, RGBA, double, double, double, double,
                          std::int64_t, std::int64_t, std::int64_t>;
  using Tuning = std::tuple<std::vector<TowerID>, double, double, double, BossShieldType, double,
                            double, std::vector<double>, double, std::int64_t>;
  auto look = [](const EnemyDef& d) {
    return Look{d.Name,  d.Shape, d.Color,        d.Size,       d.Health,
                d.Speed, d.Armor, d.CurrencyDrop, d.ScoreValue, d.SpawnCost};
  };
  auto tuning = [](const EnemyDef& d) {
    const BossWeakness& w = d.BossWeakness;
    return Tuning{w.WeakToTowers,   w.WeakDamageMult, w.DamageResistance,    w.SlowResistance,
                  w.ShieldType,     w.ShieldDuration, w.ShieldCooldown,      w.PhaseThresholds,
                  d.SpawnMinionInterval, d.SpawnMinionCount};
  };
  using enum BossShieldType;
  const std::tuple<const char*, Look, Tuning> rows[] = {
      {"boss_helix7", {"HELIX-7", 5, {255, 100, 100, 255}, 40, 10000, 35, 8, 200, 500, 50},
       {{"beam", "slowing"}, 1.5, 0, 0.3, None, 0, 0, {0.66, 0.33}, 3.0, 4}},
      {"boss_titanx", {"TITAN-X", 3, {100, 100, 255, 255}, 50, 36000, 30, 14, 400, 1000, 100},
       {{"splash"}, 1.5, 0.35, 0.3, None, 0, 0, {0.66, 0.33}, 3.5, 8}},
      {"boss_nexusprime", {"NEXUS-PRIME", 2, {50, 255, 50, 255}, 45, 60000, 35, 12, 600, 1500, 150},
       {{"poison", "gravity", "drone"}, 2.5, 0, 0.4, Timed, 3.5, 5.0, {}, 3.0, 7}},
      {"boss_stormwing", {"STORM-WING", 10, {80, 180, 255, 255}, 48, 72000, 22, 10, 700, 1800, 175},
       {{"missile", "tesla"}, 2.0, 0.35, 0.4, Timed, 3.0, 4.5, {0.66, 0.33}, 2.8, 6}},
      {"boss_voidkeeper", {"VOID-KEEPER", 6, {150, 0, 200, 255}, 55, 90000, 28, 16, 800, 2000, 200},
       {{"rapid", "disruptor"}, 2.5, 0.45, 0.5, Frontal, 0, 0, {}, 2.5, 8}},
      {"boss_dreadswarm", {"DREAD-SWARM", 20, {220, 160, 30, 255}, 52, 85000, 20, 14, 750, 1900, 190},
       {{"splash", "disruptor"}, 2.5, 0.4, 0.5, Frontal, 0, 0, {0.66, 0.33}, 3.5, 3}},
      {"boss_omegacore", {"OMEGA-CORE", 5, {255, 215, 0, 255}, 60, 160000, 28, 20, 2000, 5000, 500},
       {{"sniper"}, 1.5, 0.55, 0.65, Timed, 4.0, 4.0, {0.66, 0.33}, 2.0, 10}},
      {"boss_tunnelbore", {"TUNNEL-BORE", 10, {180, 120, 60, 255}, 55, 45000, 18, 18, 350, 800, 120},
       {{"slowing"}, 2.0, 0, 0, None, 0, 0, {0.5}, 4.0, 4}},
      {"boss_gridshatter", {"GRID-SHATTER", 3, {100, 220, 255, 255}, 45, 30000, 40, 10, 400, 900, 130},
       {{"beam"}, 2.0, 0, 0.3, Timed, 3.0, 5.0, {0.5}, 3.5, 5}},
  };
  for (const auto& [id, wantLook, wantTuning] : rows) {
    const EnemyDef* def = GetEnemy(id);
    ASSERT_NE(def, nullptr) << id;
    EXPECT_EQ(look(*def), wantLook) << id;
    EXPECT_EQ(tuning(*def), wantTuning) << id;
    EXPECT_FALSE(def->Description.empty()) << id;
  }
}

TEST_F(BossesTest, OmegaCoreCallsEveryOldFoe) {
  const EnemyDef* omega = CampaignBosses().Find("boss_omegacore");
  ASSERT_NE(omega, nullptr);
  EXPECT_EQ(GetEnemy("boss_omegacore"), omega);
  EXPECT_EQ(omega->SpawnMinionTypes,
            (std::vector<EnemyID>{"basic", "fast", "swarm", "tank", "shielded", "spawner", "flying"}));
  EXPECT_EQ(GetEnemy("boss_helix7")->SpawnMinionTypes,
            (std::vector<EnemyID>{"basic", "tank", "shielded"}));
}

TEST_F(BossesTest, FlyersAuraAndDrones) {
  const EnemyDef& storm = *GetEnemy("boss_stormwing");
  EXPECT_TRUE(storm.IsFlying);
  EXPECT_EQ(storm.FlightPattern, FlightPattern::BossDive);
  const EnemyDef& swarm = *GetEnemy("boss_dreadswarm");
  EXPECT_EQ(swarm.FlightPattern, FlightPattern::BossSwarm);
  EXPECT_EQ(swarm.SwarmDroneCount, 3);
  EXPECT_EQ(swarm.SwarmDroneHealth, 30);
  EXPECT_EQ(swarm.SwarmDroneRespawnTime, 6.0);
  EXPECT_EQ(swarm.SwarmDroneOrbitRadius, 50);
  const EnemyDef& bore = *GetEnemy("boss_tunnelbore");
  EXPECT_TRUE(bore.IsFlying);
  EXPECT_EQ(bore.FlightPattern, FlightPattern::Straight);

  // The grid-shatter is the only boss with a regenerating shield and an aura.
  for (const auto* table : {&CampaignBosses(), &MazeBosses()}) {
    for (const auto& [id, def] : *table) {
      const bool gridshatter = id == "boss_gridshatter";
      EXPECT_EQ(def->ShieldHealth > 0, gridshatter) << id;
      EXPECT_EQ(def->AuraType != AuraType::None, gridshatter) << id;
    }
  }
  const EnemyDef& grid = *GetEnemy("boss_gridshatter");
  EXPECT_EQ(grid.ShieldHealth, 5000);
  EXPECT_EQ(grid.ShieldRegenRate, 200);
  EXPECT_EQ(grid.ShieldRegenDelay, 3.0);
  EXPECT_EQ(grid.AuraRadius, 120);
  EXPECT_EQ(grid.AuraType, AuraType::Disable);
  EXPECT_EQ(grid.AuraValue, 5.0);
}

TEST_F(BossesTest, RogueProtocolTemplate) {
  const EnemyDef& rogue = *GetEnemy("rogue_protocol");
  EXPECT_EQ(rogue.Name, "Rogue Protocol");
  EXPECT_EQ(rogue.BossName, "ROGUE PROTOCOL");
  EXPECT_TRUE(rogue.IsBoss);
  EXPECT_EQ(rogue.Health, 99999);
  EXPECT_EQ(rogue.CurrencyDrop, 1000);
  EXPECT_EQ(rogue.Color, (RGBA{200, 50, 255, 255}));
  EXPECT_TRUE(rogue.BossWeakness.WeakToTowers.empty());
  EXPECT_TRUE(rogue.BossWeakness.PhaseThresholds.empty());
  EXPECT_EQ(rogue.BossWeakness.ShieldType, BossShieldType::None);
  EXPECT_TRUE(rogue.SpawnMinionTypes.empty());
}

TEST(BossForLevelTest, OnlyTheBossStagesHaveABoss) {
  struct Case {
    std::int64_t level;
    std::optional<std::string_view> boss;
  };
  for (const Case& c : {Case{15, "boss_helix7"}, Case{30, "boss_titanx"},
                        Case{45, "boss_nexusprime"}, Case{55, "boss_stormwing"},
                        Case{60, "boss_voidkeeper"}, Case{65, "boss_dreadswarm"},
                        Case{75, "boss_omegacore"}, Case{14, std::nullopt},
                        Case{16, std::nullopt}, Case{0, std::nullopt}, Case{50, std::nullopt},
                        Case{70, std::nullopt}, Case{-15, std::nullopt}}) {
    EXPECT_EQ(GetBossForLevel(c.level), c.boss) << c.level;
  }
}

}  // namespace
}  // namespace lq::data
