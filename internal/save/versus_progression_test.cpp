#include "internal/save/versus_progression.h"

#include <string>

#include <gtest/gtest.h>

#include "internal/save/profile.h"

namespace lq::save {
namespace {

TEST(VersusRank, FollowsTheExperienceThresholds) {
  struct Case {
    std::int64_t xp, rank;
  };
  for (Case c : {Case{-10, 1}, {0, 1}, {999, 1}, {1000, 2}, {5199, 4}, {5200, 5}, {32999, 14}, {33000, 15},
                 {50000, 15}}) {
    EXPECT_EQ(versusRank(c.xp), c.rank) << c.xp;
  }
}

TEST(VersusNormalization, CountersAreBroughtIntoRange) {
  struct Case {
    VersusCareerProgress in;
    std::int64_t xp, matches, wins, draws;
  };
  const Case cases[] = {
      {{.XP = 50000, .Matches = 3, .Wins = 2, .Draws = 1}, 33000, 3, 2, 1},
      {{.XP = -4, .Matches = -1, .Wins = 1, .Draws = 1}, 0, 0, 0, 0},
      {{.Matches = 5, .Wins = 6, .Draws = 2}, 0, 5, 0, 2},
      {{.Matches = 5, .Wins = 4, .Draws = 2}, 0, 5, 4, 0},
  };
  for (const Case& c : cases) {
    PlayerData d;
    d.VersusCareer = c.in;
    initVersusCareer(d);
    EXPECT_EQ(d.VersusCareer.XP, c.xp);
    EXPECT_EQ(d.VersusCareer.Matches, c.matches);
    EXPECT_EQ(d.VersusCareer.Wins, c.wins);
    EXPECT_EQ(d.VersusCareer.Draws, c.draws);
  }
}

TEST(VersusNormalization, MasteryOnlyForRosterTowersAndNeverNegative) {
  PlayerData d;
  d.VersusCareer.TowerMastery.emplace();
  *d.VersusCareer.TowerMastery = {{"tesla", 40}, {"hero_adagio", 10}, {"beam", -1}, {"tempo", 200000}};
  initVersusCareer(d);
  EXPECT_EQ(*d.VersusCareer.TowerMastery, (HashMap<std::string, std::int64_t>{{"tesla", 40}, {"tempo", 200000}}));
}

TEST(VersusNormalization, CosmeticsFollowTheRank) {
  PlayerData d;
  d.VersusCareer.XP = 5200;  // rank 5
  d.VersusCareer.CosmeticUnlocks.emplace();
  *d.VersusCareer.CosmeticUnlocks = {{"made_up", true}, {"deploy_echo", true}, {"loadout_delta", false}};
  initVersusCareer(d);
  EXPECT_EQ(*d.VersusCareer.CosmeticUnlocks,
            (HashMap<std::string, bool>{{"loadout_delta", true},
                                        {"waveform_phase", true},
                                        {"banner_first_breach", true},
                                        {"arena_resonant", true}}));
  d.VersusCareer.XP = 50000;
  initVersusCareer(d);
  EXPECT_EQ(d.VersusCareer.CosmeticUnlocks->size(), 14u);
}

TEST(VersusNormalization, AppliedResultsKeepTheNewestOccurrenceOfEachIdentity) {
  PlayerData d;
  d.AppliedVersusResults = std::vector<AppliedVersusResult>{{"s", "1"}, {"s", "2"}, {"s", "1"}, {"s", ""}};
  initVersusCareer(d);
  EXPECT_EQ(*d.AppliedVersusResults, (std::vector<AppliedVersusResult>{{"s", "2"}, {"s", "1"}}));
}

TEST(VersusNormalization, AFreshCareerGetsItsMaps) {
  PlayerData d;
  initVersusCareer(d);
  ASSERT_TRUE(d.VersusCareer.TowerMastery);
  ASSERT_TRUE(d.VersusCareer.CosmeticUnlocks);
  EXPECT_TRUE(d.VersusCareer.CosmeticUnlocks->empty());
  EXPECT_FALSE(d.AppliedVersusResults);
}

}  // namespace
}  // namespace lq::save
