#include "internal/save/campaign_progression.h"

#include <gtest/gtest.h>

#include "internal/save/progression_test_util.h"

namespace lq::save {
namespace {

using namespace testing;
using data::DifficultyTier;

constexpr DifficultyTier kEasy = DifficultyTier::Easy;
constexpr DifficultyTier kNormal = DifficultyTier::Normal;
constexpr DifficultyTier kHard = DifficultyTier::Hard;
constexpr DifficultyTier kExtreme = DifficultyTier::Extreme;
// Tiers no caller passes; their keys would name a neighbouring level's record.
constexpr auto kAboveExtreme = static_cast<DifficultyTier>(4);
constexpr auto kBelowEasy = static_cast<DifficultyTier>(-1);

std::string ShowTier(DifficultyTier tier) { return Show(static_cast<std::int64_t>(tier)); }

using CampaignRecords = ProgressionTest;

TEST_F(CampaignRecords, ClearsPayPerTierAndKeepTheBestValues) {
  auto clear = [](std::int64_t level, DifficultyTier tier, std::int64_t score) {
    return [=](Manager& m) { return Show(m.CompleteLevelAtDifficulty(level, tier, score)); };
  };
  auto stars = [](std::int64_t level, DifficultyTier tier, std::int64_t n) {
    return [=](Manager& m) {
      m.SetDifficultyStars(level, tier, n);
      return std::string();
    };
  };
  RunSteps(
      *manager,
      {
          // The first clear also unlocks the heroes, splash and beam: a second
          // save.
          {"CompleteLevelAtDifficulty(3, Easy, 100)", clear(3, kEasy, 100), "40", 2},
          {"CompleteLevelAtDifficulty(3, Normal, 100)", clear(3, kNormal, 100), "80", 1},
          {"CompleteLevelAtDifficulty(3, Normal, 50)", clear(3, kNormal, 50), "16", 1},
          {"CompleteLevelAtDifficulty(3, Hard, 300)", clear(3, kHard, 300), "120", 1},
          {"CompleteLevelAtDifficulty(3, Extreme, 0)", clear(3, kExtreme, 0), "160", 1},
          {"CompleteLevelAtDifficulty(3, 4, 100)", clear(3, kAboveExtreme, 100), "0", 0},
          {"CompleteLevelAtDifficulty(3, -1, 100)", clear(3, kBelowEasy, 100), "0", 0},
          {"GetCrystals()", [](Manager& m) { return Show(m.GetCrystals()); }, "416", 0},
          {"GetHighScore(3)", [](Manager& m) { return Show(m.GetHighScore(3)); }, "300", 0},
          {"IsDifficultyUnlocked(3, Extreme)", [](Manager& m) { return Show(m.IsDifficultyUnlocked(3, kExtreme)); },
           "true", 0},
          {"GetHighestCompletedDifficulty(3)", [](Manager& m) { return ShowTier(m.GetHighestCompletedDifficulty(3)); },
           "3", 0},
          {"SetDifficultyStars(3, Normal, 3)", stars(3, kNormal, 3), "", 1},
          {"SetDifficultyStars(3, Normal, 2)", stars(3, kNormal, 2), "", 0},
          {"SetDifficultyStars(3, Hard, 3)", stars(3, kHard, 3), "", 1},
          {"GetStarRating(3)", [](Manager& m) { return Show(m.GetStarRating(3)); }, "3", 0},
          {"SetStarRating(3, 5)",
           [](Manager& m) {
             m.SetStarRating(3, 5);
             return std::string();
           },
           "", 1},
          {"SetStarRating(3, 5) again",
           [](Manager& m) {
             m.SetStarRating(3, 5);
             return std::string();
           },
           "", 0},
          {"SetDifficultyStars(3, Extreme, 4)", stars(3, kExtreme, 4), "", 1},
          {"GetStarRating(3)", [](Manager& m) { return Show(m.GetStarRating(3)); }, "5", 0},
          {"SetDifficultyStars(3, 4, 9)", stars(3, kAboveExtreme, 9), "", 0},
          {"GetDifficultyStars(4, Easy)", [](Manager& m) { return Show(m.GetDifficultyStars(4, kEasy)); }, "0", 0},
          {"GetDifficultyStars(3, 4)", [](Manager& m) { return Show(m.GetDifficultyStars(3, kAboveExtreme)); }, "0", 0},
          {"IsLevelCompletedAtDifficulty(3, 4)",
           [](Manager& m) { return Show(m.IsLevelCompletedAtDifficulty(3, kAboveExtreme)); }, "false", 0},
          // A score of 0 stores no best score; the clear still pays.
          {"CompleteLevel(5, 0)", [](Manager& m) { return Show(m.CompleteLevel(5, 0)); }, "100", 1},
          {"GetHighScore(5)", [](Manager& m) { return Show(m.GetHighScore(5)); }, "0", 0},
          {"IsLevelCompletedAtDifficulty(5, Normal)",
           [](Manager& m) { return Show(m.IsLevelCompletedAtDifficulty(5, kNormal)); }, "true", 0},
      });
}

TEST(CampaignRules, AFreshProfileHasNoClears) {
  data::Init();
  const PlayerData d = defaultPlayerData();
  EXPECT_EQ(highestCompletedDifficultyLocked(d, 1), static_cast<DifficultyTier>(-1));
  EXPECT_TRUE(isDifficultyUnlockedLocked(d, 1, kEasy));
  EXPECT_TRUE(isDifficultyUnlockedLocked(d, 1, kNormal));
  EXPECT_FALSE(isDifficultyUnlockedLocked(d, 1, kHard));
  EXPECT_FALSE(isDifficultyUnlockedLocked(d, 1, kBelowEasy));
}

TEST(CampaignRules, AHardClearOpensExtremeButNotHard) {
  data::Init();
  PlayerData d = defaultPlayerData();
  const LevelClear clear = completeLevelAtDifficultyLocked(d, 7, kHard, 900);
  EXPECT_EQ(clear.crystals, 180);
  EXPECT_TRUE(isDifficultyUnlockedLocked(d, 7, kExtreme));
  EXPECT_FALSE(isDifficultyUnlockedLocked(d, 7, kHard));
  EXPECT_EQ(d.DifficultyHighScores->at(30), 900);
}

TEST(CampaignRules, ALevelClearedBeforeTiersCountsAsNormalUntilNormalised) {
  data::Init();
  PlayerData d = defaultPlayerData();
  (*d.CompletedLevels)[4] = true;
  EXPECT_EQ(highestCompletedDifficultyLocked(d, 4), kNormal);
  EXPECT_FALSE(isLevelCompletedAtDifficultyLocked(d, 4, kNormal));
  EXPECT_FALSE(isDifficultyUnlockedLocked(d, 4, kHard));
  normalizeProfile(d);
  EXPECT_TRUE(isLevelCompletedAtDifficultyLocked(d, 4, kNormal));
  EXPECT_TRUE(isDifficultyUnlockedLocked(d, 4, kHard));
}

TEST(CampaignRules, KeysOfTheHighestLevelsWrapInsteadOfOverflowing) {
  data::Init();
  PlayerData d = defaultPlayerData();
  const std::int64_t top = std::numeric_limits<std::int64_t>::max();
  const LevelClear clear = completeLevelAtDifficultyLocked(d, top, kNormal, 1);
  EXPECT_TRUE(clear.recorded);
  EXPECT_TRUE(isLevelCompletedAtDifficultyLocked(d, top, kNormal));
  EXPECT_EQ(d.Crystals, clear.crystals);
}

}  // namespace
}  // namespace lq::save
