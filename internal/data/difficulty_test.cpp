#include "internal/data/difficulty.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace lq::data {
namespace {

DifficultyTier tier(std::int64_t value) { return static_cast<DifficultyTier>(value); }

TEST(DifficultyTest, TierTable) {
  struct Case {
    std::int64_t tier;
    const char* name;
    RGBA color;
    double crystal;
    const char* modifier;
  };
  for (const Case& c : {Case{0, "EASY", {0, 255, 100, 255}, 0.5, "diff_easy"},
                        Case{1, "NORMAL", {0, 255, 255, 255}, 1.0, "diff_normal"},
                        Case{2, "HARD", {255, 150, 0, 255}, 1.5, "diff_hard"},
                        Case{3, "EXTREME", {255, 50, 50, 255}, 2.0, "diff_extreme"},
                        Case{4, "NORMAL", {0, 255, 255, 255}, 1.0, "diff_normal"},
                        Case{7, "NORMAL", {0, 255, 255, 255}, 1.0, "diff_normal"},
                        Case{-1, "NORMAL", {0, 255, 255, 255}, 1.0, "diff_normal"}}) {
    SCOPED_TRACE(c.tier);
    EXPECT_EQ(Name(tier(c.tier)), c.name);
    EXPECT_EQ(Color(tier(c.tier)), c.color);
    EXPECT_EQ(CrystalMult(tier(c.tier)), c.crystal);
    EXPECT_EQ(DifficultyModifier(tier(c.tier)).ID, c.modifier);
  }
}

TEST(DifficultyTest, TierModifierRecords) {
  const Modifier easy = DifficultyModifier(DifficultyTier::Easy);
  EXPECT_EQ(easy.Name, "Easy");
  EXPECT_EQ(easy.Description, "Reduced difficulty");
  EXPECT_EQ(easy.EnemyHealthMult, 0.7);
  EXPECT_EQ(easy.EnemySpeedMult, 0.85);
  EXPECT_EQ(easy.TowerCostMult, 0.9);
  EXPECT_EQ(easy.StartingLivesMult, 1.25);
  const Modifier extreme = DifficultyModifier(DifficultyTier::Extreme);
  EXPECT_EQ(extreme.Description, "Maximum difficulty");
  EXPECT_EQ(extreme.EnemyHealthMult, 2.0);
  EXPECT_EQ(extreme.TowerDamageMult, 0.8);
  EXPECT_EQ(extreme.CurrencyMult, 0.75);
  EXPECT_EQ(extreme.StartingLivesMult, 0.5);
  for (DifficultyTier t : AllDifficultyTiers) {
    const Modifier m = DifficultyModifier(t);
    EXPECT_EQ(m.TowerFireRateMult, 0) << m.ID;
    EXPECT_EQ(m.EnemyDamageMult, 1.0) << m.ID;
    EXPECT_EQ(m.TowerRangeMult, 1.0) << m.ID;
  }
}

TEST(DifficultyTest, HardFoldsIntoTheEncounterWithoutTouchingFireRate) {
  const std::vector<Modifier> mods = {NeutralModifier(), DifficultyModifier(DifficultyTier::Hard)};
  const Modifier m = CombineModifiers(mods);
  EXPECT_EQ(m.EnemyHealthMult, 1.4);
  EXPECT_EQ(m.EnemySpeedMult, 1.15);
  EXPECT_EQ(m.TowerDamageMult, 0.9);
  EXPECT_EQ(m.TowerFireRateMult, 1.0);
  EXPECT_EQ(m.CurrencyMult, 0.85);
  EXPECT_EQ(m.StartingLivesMult, 0.75);
}

TEST(DifficultyTest, ModifierIsTheCallersOwnCopy) {
  Modifier first = DifficultyModifier(tier(4));
  EXPECT_EQ(first.ID, "diff_normal");
  EXPECT_EQ(DifficultyModifier(tier(-1)).ID, "diff_normal");
  first.ID = "edited";
  first.EnemyHealthMult = 9;
  const Modifier again = DifficultyModifier(tier(4));
  EXPECT_EQ(again.ID, "diff_normal");
  EXPECT_EQ(again.EnemyHealthMult, 1.0);
}

TEST(DifficultyTest, DiffKey) {
  EXPECT_EQ(DiffKey(12, DifficultyTier::Extreme), 51);
  EXPECT_EQ(DiffKey(1, DifficultyTier::Easy), 4);
  EXPECT_EQ(DiffKey(0, DifficultyTier::Hard), 2);
  // Huge level numbers wrap instead of overflowing.
  EXPECT_EQ(DiffKey(std::numeric_limits<std::int64_t>::max(), DifficultyTier::Easy), -4);
}

TEST(DifficultyTest, AllTiersEasiestFirst) {
  std::vector<std::string_view> names;
  for (DifficultyTier t : AllDifficultyTiers) names.push_back(Name(t));
  EXPECT_EQ(names, (std::vector<std::string_view>{"EASY", "NORMAL", "HARD", "EXTREME"}));
}

}  // namespace
}  // namespace lq::data
