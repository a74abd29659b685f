#include "internal/data/rogue_protocol.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace lq::data {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(RogueProtocol, Wave50Seed0IsFafnir9) {
  EnemyDef boss = GenerateRogueProtocol(50, 0);
  EXPECT_EQ(boss.ID, "rogue_50_0");
  EXPECT_EQ(boss.Name, "FAFNIR-9");
  EXPECT_EQ(boss.BossName, "FAFNIR-9");
  EXPECT_EQ(boss.Description,
            "Rogue Protocol FAFNIR-9 — a legacy authority layer the colony never documented, "
            "woken by the breach. ZAVO has no file on it. Its abilities are its own.");
  EXPECT_EQ(boss.Health, 18000);
  EXPECT_EQ(boss.Speed, 27);
  EXPECT_EQ(boss.Armor, 11);
  EXPECT_EQ(boss.Size, 48);
  EXPECT_EQ(boss.CurrencyDrop, 750);
  EXPECT_EQ(boss.ScoreValue, 1500);
  EXPECT_EQ(boss.SpawnCost, 100);
  EXPECT_TRUE(boss.IsBoss);
  EXPECT_THAT(boss.BossWeakness.WeakToTowers, ElementsAre("disruptor", "missile"));
  EXPECT_EQ(boss.BossWeakness.WeakDamageMult, 4.0 / 10 + 1.5);  // 1.9
  EXPECT_EQ(boss.BossWeakness.ShieldType, BossShieldType::None);
  EXPECT_EQ(boss.BossWeakness.ShieldDuration, 0);
  EXPECT_EQ(boss.BossWeakness.DamageResistance, 40.0 / 100 + 0.2);
  EXPECT_EQ(boss.BossWeakness.SlowResistance, 0);
  EXPECT_THAT(boss.BossWeakness.PhaseThresholds, IsEmpty());
  EXPECT_THAT(boss.SpawnMinionTypes, IsEmpty());
  EXPECT_EQ(boss.SpawnMinionCount, 0);
  EXPECT_EQ(boss.SpawnMinionInterval, 0);
  EXPECT_EQ(boss.Shape, 4);
  EXPECT_EQ(boss.Boss3DShaderID, "boss_omegacore");
  EXPECT_EQ(boss.Color, (RGBA{50, 220, 230, 255}));
  EXPECT_EQ(boss.GlowColor, (RGBA{100, 240, 250, 255}));
  EXPECT_FALSE(boss.IsFlying);
  EXPECT_EQ(boss.Counter, "");
}

TEST(RogueProtocol, Wave100Seed0IsNidhogg1) {
  EnemyDef boss = GenerateRogueProtocol(100, 0);
  EXPECT_EQ(boss.ID, "rogue_100_0");
  EXPECT_EQ(boss.Name, "NIDHOGG-1");
  EXPECT_THAT(boss.BossWeakness.WeakToTowers, ElementsAre("pulse", "beam"));
  EXPECT_EQ(boss.BossWeakness.WeakDamageMult, 8.0 / 10 + 1.5);
  EXPECT_EQ(boss.BossWeakness.ShieldType, BossShieldType::None);
  EXPECT_EQ(boss.BossWeakness.DamageResistance, 8.0 / 100 + 0.2);
  EXPECT_THAT(boss.BossWeakness.PhaseThresholds, IsEmpty());
  EXPECT_THAT(boss.SpawnMinionTypes, ElementsAre("swarm", "spawner", "shielded"));
  EXPECT_EQ(boss.SpawnMinionInterval, 19.0 / 10 + 3.0);
  EXPECT_EQ(boss.SpawnMinionCount, 9);
  EXPECT_EQ(boss.Shape, 2);
  EXPECT_EQ(boss.Boss3DShaderID, "boss_nexusprime");
  EXPECT_EQ(boss.Color, (RGBA{255, 80, 60, 255}));
  EXPECT_EQ(boss.GlowColor, (RGBA{255, 120, 100, 255}));
}

TEST(RogueProtocol, SameInputsGiveEqualRecordsAndTheSeedChangesThem) {
  EnemyDef a = GenerateRogueProtocol(250, 42);
  EnemyDef b = GenerateRogueProtocol(250, 42);
  EXPECT_EQ(a.Name, b.Name);
  EXPECT_EQ(a.Health, b.Health);
  EXPECT_EQ(a.BossWeakness.WeakToTowers, b.BossWeakness.WeakToTowers);
  EXPECT_EQ(a.BossWeakness.DamageResistance, b.BossWeakness.DamageResistance);
  EXPECT_EQ(a.BossWeakness.PhaseThresholds, b.BossWeakness.PhaseThresholds);
  EXPECT_EQ(a.SpawnMinionTypes, b.SpawnMinionTypes);
  EXPECT_EQ(a.Boss3DShaderID, b.Boss3DShaderID);
  EXPECT_EQ(GenerateRogueProtocol(250, 43).ID, "rogue_250_43");
  EXPECT_EQ(GenerateRogueProtocol(50, -9).ID, "rogue_50_-9");
}

TEST(RogueProtocol, StatisticsScaleWithTheTier) {
  EnemyDef tier9 = GenerateRogueProtocol(450, 1);
  EnemyDef tier10 = GenerateRogueProtocol(500, 1);
  EXPECT_EQ(tier9.Size, 70);
  EXPECT_EQ(tier10.Size, 70);
  EXPECT_GT(tier10.Health, tier9.Health);
  EXPECT_EQ(tier10.Speed, 45);
  EXPECT_EQ(tier10.Armor, 38);
}

TEST(RogueProtocol, LowTiersStayWithinTheirLimits) {
  const std::vector<std::string> lateMinions = {"spawner", "carrier", "flying", "phantom", "leech"};
  for (std::int64_t seed = 0; seed < 200; ++seed) {
    for (std::int64_t wave : {3, 50}) {
      EnemyDef boss = GenerateRogueProtocol(wave, seed);
      std::int64_t tier = wave / 50;
      EXPECT_THAT(boss.BossWeakness.PhaseThresholds, IsEmpty());
      for (const std::string& kind : boss.SpawnMinionTypes) {
        EXPECT_EQ(std::ranges::count(lateMinions, kind), 0) << kind;
      }
      if (!boss.SpawnMinionTypes.empty()) {
        EXPECT_GE(boss.SpawnMinionCount, 3 + tier);
        EXPECT_LE(boss.SpawnMinionCount, 7 + tier);
      }
      std::size_t weak = boss.BossWeakness.WeakToTowers.size();
      EXPECT_TRUE(weak == 1 || weak == 2);
      EXPECT_GE(boss.BossWeakness.DamageResistance, 0.2);
      EXPECT_LE(boss.BossWeakness.DamageResistance, 0.6 + 1e-12);
    }
  }
}

TEST(RogueProtocol, ColorsWithoutWeakness) {
  auto [color, glow] = getProtocolColors({});
  EXPECT_EQ(color, (RGBA{180, 50, 220, 255}));
  EXPECT_EQ(glow, (RGBA{210, 100, 250, 255}));
  std::vector<TowerID> drone = {"drone"};
  EXPECT_EQ(getProtocolColors(drone).first, (RGBA{180, 50, 220, 255}));
}

}  // namespace
}  // namespace lq::data
