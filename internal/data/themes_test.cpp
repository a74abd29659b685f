#include "internal/data/themes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

namespace lq::data {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(Themes, BaseThemeOfEveryGeneratedLevel) {
  // Level 16 on; a trailing 1 marks a record with signature groups.
  const std::array<std::array<std::int64_t, 2>, 60> want = {{
      {6, 1}, {3, 1}, {2, 0}, {4, 1}, {4, 0}, {7, 1}, {7, 0}, {1, 0}, {3, 0}, {4, 0},
      {7, 1}, {7, 0}, {5, 1}, {8, 1}, {2, 0}, {1, 0}, {7, 0}, {5, 0}, {5, 1}, {6, 1},
      {4, 0}, {3, 0}, {4, 1}, {5, 0}, {4, 1}, {4, 0}, {8, 1}, {9, 0}, {7, 1}, {9, 0},
      {7, 1}, {3, 0}, {8, 0}, {9, 0}, {9, 0}, {8, 0}, {5, 0}, {4, 0}, {3, 0}, {8, 1},
      {8, 0}, {5, 0}, {4, 0}, {3, 0}, {8, 1}, {9, 0}, {5, 0}, {7, 0}, {4, 0}, {8, 0},
      {9, 0}, {5, 0}, {8, 1}, {4, 0}, {8, 0}, {10, 1}, {10, 1}, {10, 1}, {10, 1}, {10, 1},
  }};
  for (std::int64_t level = 16; level <= 75; ++level) {
    LevelThemeDef theme = LevelThemeForLevel(level);
    const auto& row = want[static_cast<std::size_t>(level - 16)];
    EXPECT_EQ(theme.ID, row[0]) << "level " << level;
    EXPECT_EQ(!theme.SignatureGroups.empty(), row[1] == 1) << "level " << level;
  }
}

TEST(Themes, AirSupremacyComesBeforeTheOverrides) {
  LevelThemeDef theme = LevelThemeForLevel(42);
  EXPECT_EQ(theme.Name, "Air Supremacy: Shield Wall");
  EXPECT_EQ(theme.ID, 8);
  EXPECT_THAT(theme.AllowedFactions, ElementsAre(6, 7));
  EXPECT_EQ(theme.MaxFactionMix, 2);
  ASSERT_EQ(theme.SignatureGroups.size(), 4u);
  EXPECT_THAT(theme.SignatureGroups[3], ElementsAre("harrier", "mirage"));
  EXPECT_EQ(mostlyAirThemeForLevel(29).Name, "Air Supremacy: Tracking");
  EXPECT_EQ(mostlyAirThemeForLevel(29).MaxFactionMix, 1);
}

TEST(Themes, OverridesAndCycles) {
  LevelThemeDef mixed45 = LevelThemeForLevel(45);
  EXPECT_EQ(mixed45.Name, "Mixed Arms");
  EXPECT_THAT(mixed45.SignatureGroups, IsEmpty());
  EXPECT_EQ(themeFromCycle(45).ID, 7);
  EXPECT_EQ(LevelThemeForLevel(50).Name, "Mixed Arms");
  EXPECT_THAT(LevelThemeForLevel(50).SignatureGroups, IsEmpty());
  EXPECT_EQ(LevelThemeForLevel(18).Name, "Brood Surge");
  EXPECT_EQ(LevelThemeForLevel(48).Name, "Air Interdiction");
  EXPECT_THAT(LevelThemeForLevel(48).SignatureGroups, IsEmpty());
  EXPECT_EQ(LevelThemeForLevel(76).Name, "Mixed Arms");
  EXPECT_EQ(LevelThemeForLevel(15).Name, "Ground Pressure");
}

TEST(Themes, ConvergenceLevels) {
  LevelThemeDef final75 = LevelThemeForLevel(75);
  EXPECT_EQ(final75.Name, "Final Convergence");
  EXPECT_EQ(final75.MaxFactionMix, 3);
  EXPECT_EQ(final75.SignatureGroups.size(), 8u);
  LevelThemeDef first71 = LevelThemeForLevel(71);
  EXPECT_EQ(first71.Name, "Convergence I: Pressure");
  EXPECT_THAT(first71.AllowedFactions, ElementsAre(1, 2, 3, 4, 5, 6, 7));
  EXPECT_EQ(first71.MaxFactionMix, 2);
  EXPECT_EQ(LevelThemeForLevel(73).MaxFactionMix, 3);
  EXPECT_EQ(LevelThemeForLevel(72).SignatureGroups.size(), 7u);
}

TEST(Themes, PoolsAndSupportChoices) {
  LevelThemeDef skirmish = LevelThemeForLevel(16);
  EXPECT_THAT(themedEnemyPool(16, skirmish), ElementsAre("basic", "fast", "flying", "harrier"));
  EXPECT_THAT(themeSupportChoices(16, skirmish), ElementsAre("commander"));
  for (std::int64_t wave = 1; wave <= 17; ++wave) {
    EXPECT_THAT(themedSupportPair(16, wave, skirmish), ElementsAre("commander"));
  }
  LevelThemeDef shadow = LevelThemeForLevel(33);
  EXPECT_THAT(themedEnemyPool(33, shadow), ElementsAre("shade"));
  EXPECT_THAT(themeSupportChoices(33, shadow), ElementsAre("mender"));
  LevelThemeDef attrition = LevelThemeForLevel(19);
  EXPECT_THAT(themedEnemyPool(19, attrition), ElementsAre("tank", "shielded"));
  EXPECT_THAT(themeSupportChoices(19, attrition), ElementsAre("warden", "mender"));
}

TEST(Themes, SupportPairsOfWaves) {
  using Pair = std::vector<std::string_view>;
  LevelThemeDef mixed = LevelThemeForLevel(50);
  EXPECT_THAT(themeSupportChoices(50, mixed), ElementsAre("commander", "warden", "mender"));
  const std::array<Pair, 6> want50 = {{{"warden", "commander"}, {"warden", "mender"},
                                       {"warden", "commander"}, {"warden", "mender"},
                                       {"warden", "commander"}, {"warden", "commander"}}};
  for (std::int64_t wave = 1; wave <= 6; ++wave) {
    EXPECT_EQ(themedSupportPair(50, wave, mixed), want50[static_cast<std::size_t>(wave - 1)])
        << "level 50 wave " << wave;
  }
  LevelThemeDef fortified = LevelThemeForLevel(17);
  EXPECT_THAT(themeSupportChoices(17, fortified), ElementsAre("commander", "warden"));
  const std::array<Pair, 6> want17 = {{{"warden", "commander"}, {"warden", "commander"},
                                       {"commander", "warden"}, {"commander", "warden"},
                                       {"commander", "warden"}, {"warden", "commander"}}};
  for (std::int64_t wave = 1; wave <= 6; ++wave) {
    EXPECT_EQ(themedSupportPair(17, wave, fortified), want17[static_cast<std::size_t>(wave - 1)])
        << "level 17 wave " << wave;
  }
}

TEST(Themes, ThemedAvailableFactions) {
  EXPECT_THAT(themedAvailableFactions(16, LevelThemeForLevel(16)), ElementsAre(1, 6));
  EXPECT_THAT(themedAvailableFactions(19, LevelThemeForLevel(19)), ElementsAre(3, 4));
  EXPECT_THAT(themedAvailableFactions(28, LevelThemeForLevel(28)), ElementsAre(5));
  EXPECT_THAT(themedAvailableFactions(29, LevelThemeForLevel(29)), ElementsAre(3, 6, 7));
  EXPECT_THAT(themedAvailableFactions(60, LevelThemeForLevel(60)), ElementsAre(1, 3, 6, 7));
  EXPECT_THAT(themedAvailableFactions(71, LevelThemeForLevel(71)),
              ElementsAre(1, 2, 3, 4, 5, 6, 7));
  EXPECT_THAT(themedAvailableFactions(75, LevelThemeForLevel(75)),
              ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

TEST(Themes, AttritionQualifiesOnLevel19ThroughItsSecondaryMemberOnly) {
  LevelThemeDef theme = LevelThemeForLevel(19);
  EXPECT_TRUE(factionHasThemeWaveRoster(19, 4, theme));
  EXPECT_FALSE(themeAllowsEnemy(19, "leech", theme));
  EXPECT_TRUE(themeAllowsEnemy(19, "shielded", theme));
}

TEST(Themes, EnemyFilter) {
  EXPECT_FALSE(themeAllowsEnemy(75, "boss", LevelThemeForLevel(75)));
  LevelThemeDef siege = LevelThemeForLevel(21);
  ASSERT_EQ(siege.Name, "Siege Air");
  EXPECT_FALSE(themeAllowsEnemy(43, "hive", siege));
  EXPECT_TRUE(themeAllowsEnemy(44, "hive", siege));
  EXPECT_FALSE(themeAllowsEnemy(75, "boss_omegacore", LevelThemeForLevel(75)));
}

}  // namespace
}  // namespace lq::data
