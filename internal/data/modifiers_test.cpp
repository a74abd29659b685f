#include "internal/data/modifiers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace lq::data {
namespace {

Modifier factors(double health, double cost, double fireRate, double currency) {
  Modifier m = NeutralModifier();
  m.ID = "test";
  m.Name = "Test";
  m.EnemyHealthMult = health;
  m.TowerCostMult = cost;
  m.TowerFireRateMult = fireRate;
  m.CurrencyMult = currency;
  return m;
}

TEST(CombineModifiersTest, EmptyListGivesTheCombinedNeutralRecord) {
  Modifier m = CombineModifiers({});
  EXPECT_EQ(m.ID, "combined");
  EXPECT_EQ(m.Name, "Daily Modifiers");
  EXPECT_EQ(m.Description, "");
  for (double f : {m.EnemyHealthMult, m.EnemySpeedMult, m.EnemyDamageMult, m.TowerDamageMult,
                   m.TowerRangeMult, m.TowerCostMult, m.TowerFireRateMult, m.CurrencyMult,
                   m.StartingLivesMult}) {
    EXPECT_EQ(f, 1.0);
  }
}

TEST(CombineModifiersTest, MultipliesInOrderAndSkipsZeroFireRate) {
  const std::vector<Modifier> mods = {factors(1.4, 1.2, 0, 1.25), factors(1.25, 0.75, 1.1, 1)};
  Modifier m = CombineModifiers(mods);
  EXPECT_EQ(m.EnemyHealthMult, 1.4 * 1.25);
  EXPECT_EQ(m.TowerCostMult, 1.2 * 0.75);
  EXPECT_EQ(m.TowerFireRateMult, 1.1);
  EXPECT_EQ(m.CurrencyMult, 1.25);
  EXPECT_EQ(m.ID, "combined");
  EXPECT_EQ(mods[0].EnemyHealthMult, 1.4);  // inputs untouched
}

TEST(CombineModifiersTest, ZeroFactorsOtherThanFireRateAreMultipliedIn) {
  const std::vector<Modifier> mods = {factors(0, 1, 1, 1)};
  EXPECT_EQ(CombineModifiers(mods).EnemyHealthMult, 0);
}

TEST(CombineModifiersTest, NotANumberFireRateIsNotZero) {
  const std::vector<Modifier> mods = {factors(1, 1, std::numeric_limits<double>::quiet_NaN(), 1)};
  EXPECT_TRUE(std::isnan(CombineModifiers(mods).TowerFireRateMult));
}

}  // namespace
}  // namespace lq::data
