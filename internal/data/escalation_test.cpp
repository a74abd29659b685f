#include "internal/data/escalation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string_view>

namespace lq::data {
namespace {

const EscalationModifier& card(std::string_view id) {
  for (const EscalationModifier& c : EscalationPool()) {
    if (c.ID == id) return c;
  }
  ADD_FAILURE() << "no card " << id;
  return EscalationPool()[0];
}

TEST(EscalationTest, PoolPinsFromEveryGroup) {
  const auto pool = EscalationPool();
  EXPECT_EQ(pool[0].ID, "esc_swift");
  EXPECT_EQ(pool[26].ID, "esc_speedrun");
  for (const EscalationModifier& c : pool) EXPECT_TRUE(c.ID.starts_with("esc_")) << c.ID;

  const RGBA red{255, 60, 60, 255}, yellow{255, 220, 60, 255}, green{60, 255, 120, 255};
  struct Case {
    std::size_t index;
    std::string_view id, name, description;
    std::int64_t weight;
    RGBA color;
  };
  for (const Case& c :
       {Case{1, "esc_fortified", "Fortified", "Enemies have 30% more HP", 2, red},
        Case{12, "esc_slowfire", "Slow Burn", "Fire rate -25%, damage +15%", 1, yellow},
        Case{14, "esc_limit", "Minimalist", "Maximum 10 towers on field", 4, red},
        Case{17, "esc_overclocked", "Overclocked", "Tower fire rate +15%", -1, green},
        Case{22, "esc_toughskin", "Tough Skin", "+3 bonus lives", -2, green},
        Case{24, "esc_tiny", "Tiny Terrors", "Enemies half size, double speed", 2, yellow}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(pool[c.index].ID, c.id);
    EXPECT_EQ(pool[c.index].Name, c.name);
    EXPECT_EQ(pool[c.index].Description, c.description);
    EXPECT_EQ(pool[c.index].Weight, c.weight);
    EXPECT_EQ(pool[c.index].Color, c.color);
  }
  EXPECT_EQ(card("esc_shielded").EnemyShield, 20);
  EXPECT_EQ(card("esc_regen").EnemyRegen, 0.01);
  EXPECT_EQ(card("esc_evasive").EvasionChance, 0.15);
  EXPECT_EQ(card("esc_frenzied").FrenziedSpeedMul, 1.4);
  EXPECT_TRUE(card("esc_norefund").NoSell);
  EXPECT_EQ(card("esc_limit").MaxTowers, 10);
  EXPECT_EQ(card("esc_pressure").AutoSendOverride, 15);
  EXPECT_EQ(card("esc_lucky").CritChanceBonus, 0.1);
  EXPECT_EQ(card("esc_liquidation").SellRefundMult, 1.0);
  EXPECT_EQ(card("esc_toughskin").BonusLives, 3);
  EXPECT_TRUE(card("esc_fogofwar").HideEnemyHP);
  EXPECT_EQ(card("esc_speedrun").MinGameSpeed, 1.5);
  EXPECT_EQ(card("esc_recession").CurrencyMult, 0.7);
}

TEST(EscalationTest, SlowBurnThenGlassCannon) {
  Modifier m = NeutralModifier();
  card("esc_slowfire").Apply(m);
  EXPECT_EQ(m.TowerDamageMult, 1.15);
  EXPECT_EQ(m.TowerFireRateMult, 0.75);
  card("esc_glasscannon").Apply(m);
  EXPECT_EQ(m.TowerDamageMult, 1.15 * 1.4);
  EXPECT_EQ(m.TowerCostMult, 1.6);
  EXPECT_EQ(m.TowerFireRateMult, 0.75);
}

TEST(EscalationTest, CardsWithoutFactorsChangeNothing) {
  for (std::string_view id : {"esc_armored", "esc_resilient", "esc_limit", "esc_toughskin"}) {
    Modifier m = NeutralModifier();
    card(id).Apply(m);
    EXPECT_EQ(m.EnemyHealthMult, 1.0) << id;
    EXPECT_EQ(m.EnemySpeedMult, 1.0) << id;
    EXPECT_EQ(m.TowerDamageMult, 1.0) << id;
    EXPECT_EQ(m.TowerRangeMult, 1.0) << id;
    EXPECT_EQ(m.TowerFireRateMult, 1.0) << id;
    EXPECT_EQ(m.TowerCostMult, 1.0) << id;
    EXPECT_EQ(m.CurrencyMult, 1.0) << id;
  }
}

TEST(EscalationTest, ApplyLeavesTextsEnemyDamageAndLivesAlone) {
  Modifier m = NeutralModifier();
  m.ID = "active";
  m.EnemyDamageMult = 2;
  m.StartingLivesMult = 3;
  for (const EscalationModifier& c : EscalationPool()) c.Apply(m);
  EXPECT_EQ(m.ID, "active");
  EXPECT_EQ(m.Name, "");
  EXPECT_EQ(m.EnemyDamageMult, 2);
  EXPECT_EQ(m.StartingLivesMult, 3);
  EXPECT_EQ(m.EnemySpeedMult, 1.25 * 2.0);
  EXPECT_EQ(m.CurrencyMult, 0.7 * 1.5);
}

TEST(EscalationTest, NotANumberFactorIsFoldedIn) {
  EscalationModifier weird{.ID = "esc_test", .EnemyHealthMult = std::numeric_limits<double>::quiet_NaN()};
  Modifier m = NeutralModifier();
  weird.Apply(m);
  EXPECT_TRUE(std::isnan(m.EnemyHealthMult));
}

TEST(EscalationTest, WeightsSumToTheMultiplier) {
  std::int64_t sum = 0;
  for (std::string_view id : {"esc_swift", "esc_tiny", "esc_overclocked"}) sum += card(id).Weight;
  EXPECT_EQ(sum, 3);
}

}  // namespace
}  // namespace lq::data
