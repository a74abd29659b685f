#include "internal/data/versus.h"

#include <gtest/gtest.h>

#include "internal/data/init_test_env.h"

namespace lq::data {
namespace {

class VersusTest : public InitializedCatalogueTest {};

std::string textOf(const VersusRules& rules) {
  base::Status s = rules.Validate();
  return s ? "" : s.error().Text();
}

TEST_F(VersusTest, DefaultsValidateAndFingerprint) {
  VersusRules rules = DefaultVersusRules();
  EXPECT_TRUE(rules.Validate().has_value());
  EXPECT_EQ(VersusRulesFingerprintInput(rules).size(), 246u);
  VersusRules swapped = rules;
  std::swap(swapped.CoreSet[0], swapped.CoreSet[1]);
  EXPECT_TRUE(swapped.Validate().has_value());
  EXPECT_NE(VersusRulesHash(swapped), VersusRulesHash(rules));
  EXPECT_EQ(VersusRulesHash(DefaultVersusRules()), VersusRulesHash(rules));
}

TEST_F(VersusTest, ChecksInOrder) {
  VersusRules r = DefaultVersusRules();
  r.TickRate = 30;
  EXPECT_EQ(textOf(r), "data: invalid versus rules: tick rate 30");
  EXPECT_TRUE(r.Validate().error().Is("data: invalid versus rules"));
  r = DefaultVersusRules();
  r.KillBountyPercent = 200;
  r.WaveStipendPercent = 156;
  EXPECT_EQ(textOf(r), "data: invalid versus rules: economy split");
  r = DefaultVersusRules();
  r.CoreSet[3] = "pulse";
  EXPECT_EQ(textOf(r), "data: invalid versus rules: duplicate Core Set tower \"pulse\"");
  r.CoreSet[2] = "laser";
  EXPECT_EQ(textOf(r), "data: invalid versus rules: unknown Core Set tower \"laser\"");
  r = DefaultVersusRules();
  r.Version = 0;
  EXPECT_EQ(textOf(r), "data: invalid versus rules: zero version");
  r = DefaultVersusRules();
  r.AuthoredWaveCount = 14;
  EXPECT_EQ(textOf(r), "data: invalid versus rules: authored wave count 14");
}

TEST_F(VersusTest, SupportedEnemies) {
  for (std::string_view id : {"basic", "fast", "tank", "swarm", "boss", "flying", "spawner", "shielded"}) {
    EXPECT_TRUE(IsVersusEnemySupported(id)) << id;
  }
  EXPECT_FALSE(IsVersusEnemySupported("harrier"));
  EXPECT_FALSE(IsVersusEnemySupported(""));
}

TEST_F(VersusTest, WavesPastTheAuthoredListGrow) {
  const VersusRules rules = DefaultVersusRules();
  EXPECT_FALSE(GetVersusWave(rules, 0));
  EXPECT_FALSE(GetVersusWave(rules, -3));
  VersusRules broken = rules;
  broken.Version = 0;
  EXPECT_FALSE(GetVersusWave(broken, 1));
  EXPECT_EQ(*GetVersusWave(rules, 15), GetVersusWaves()[14]);
  WaveDef w16 = *GetVersusWave(rules, 16);
  EXPECT_EQ(w16.Number, 16);
  ASSERT_EQ(w16.Spawns.size(), 3u);
  EXPECT_EQ(w16.Spawns[0].EnemyID, "boss");
  EXPECT_EQ(w16.Spawns[0].Count, 2);
  EXPECT_EQ(w16.Spawns[1].Count, 22);
  EXPECT_EQ(w16.Spawns[2].Count, 11);
  EXPECT_EQ(w16.BonusCurrency, 183);
  EXPECT_EQ(w16.Spawns[1].Delay, 0.35);
  WaveDef w22 = *GetVersusWave(rules, 22);
  EXPECT_EQ(w22.Spawns[1].Count, 29);
}

TEST_F(VersusTest, SuddenDeathAndLevel) {
  const VersusRules rules = DefaultVersusRules();
  for (std::int64_t wave = 1; wave <= 15; ++wave) {
    SuddenDeathMultipliers m = VersusSuddenDeathMultipliers(rules, wave);
    EXPECT_EQ(m.Health, 1.0);
    EXPECT_EQ(m.Speed, 1.0);
  }
  SuddenDeathMultipliers m17 = VersusSuddenDeathMultipliers(rules, 17);
  EXPECT_EQ(m17.Health, 1.24);
  EXPECT_EQ(m17.Speed, 1.1);
  EXPECT_FALSE(GetVersusLevel(1));
  std::optional<LevelDef> a = GetVersusLevel(200);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Name, "Mirror Quill");
  EXPECT_EQ(a->CorePosition.X, 1800);
  EXPECT_EQ(a->StartingCurrency, 450);
  EXPECT_EQ(a->StartingLives, 20);
  a->Paths[0].Points.clear();
  EXPECT_EQ(GetVersusLevel(200)->Paths[0].Points.size(), 7u);
}

}  // namespace
}  // namespace lq::data
