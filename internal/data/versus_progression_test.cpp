#include "internal/data/versus_progression.h"

#include <gtest/gtest.h>

namespace lq::data {
namespace {

TEST(VersusBotTest, Levels) {
  for (std::uint8_t level : {0, 6}) {
    VersusBotDifficulty bot{level};
    EXPECT_EQ(bot.String(), "Unknown");
    EXPECT_EQ(bot.Description(), "");
    EXPECT_FALSE(bot.Valid());
  }
  EXPECT_EQ(VersusBotDifficulty{5}.String(), "Impossible");
  EXPECT_TRUE(VersusBotDifficulty{1}.Valid());
}

TEST(VersusCareerTest, MatchXP) {
  EXPECT_EQ(VersusCareerMatchXP({3}, 12, {0}, false).value(), 1720);
  EXPECT_EQ(VersusCareerMatchXP({3}, 12, {1}, false).value(), 860);
  EXPECT_EQ(VersusCareerMatchXP({3}, 12, {2}, false).value(), 1118);
  EXPECT_EQ(VersusCareerMatchXP({2}, 30, {5}, false).value(), 2475);
  EXPECT_EQ(VersusCareerMatchXP({1}, 0, {0}, false).value(), 500);
  EXPECT_EQ(VersusCareerMatchXP({3}, 25, {4}, false).value(), VersusCareerMatchXP({3}, 400, {4}, false).value());
  EXPECT_EQ(VersusCareerMatchXP({3}, 10000, {0}, false).value(), 2500);
  EXPECT_EQ(VersusCareerMatchXP({3}, 10001, {0}, false).error().Text(), "invalid VS waves survived 10001");
  EXPECT_EQ(VersusCareerMatchXP({0}, -1, {0}, false).error().Text(), "invalid VS career outcome 0");
  EXPECT_EQ(VersusCareerMatchXP({4}, 5, {0}, false).error().Text(), "invalid VS career outcome 4");
  EXPECT_EQ(VersusCareerMatchXP({3}, -1, {0}, false).error().Text(), "invalid VS waves survived -1");
  EXPECT_EQ(VersusCareerMatchXP({3}, 5, {0}, true).value(), 0);
}

TEST(VersusCareerTest, RanksAndUnlocks) {
  const std::pair<std::int64_t, std::int64_t> ranks[] = {
      {-50, 1}, {0, 1}, {999, 1}, {1000, 2}, {32999, 14}, {33000, 15}, {40000, 15}};
  for (auto [xp, rank] : ranks) EXPECT_EQ(VersusCareerRankFromXP(xp), rank) << xp;
  EXPECT_EQ(VersusCareerXPForRank(8), 11200);
  EXPECT_TRUE(VersusCareerUnlocksThroughRank(1).empty());
  EXPECT_EQ(VersusCareerUnlocksThroughRank(15).size(), 14u);
  EXPECT_EQ(VersusCareerUnlocksThroughRank(99).size(), 14u);
  std::vector<VersusCareerUnlock> four = VersusCareerUnlocksThroughRank(4);
  ASSERT_EQ(four.size(), 3u);
  EXPECT_EQ(four[2].ID, "banner_first_breach");
  EXPECT_FALSE(VersusCareerUnlockForRank(1));
  EXPECT_FALSE(VersusCareerUnlockForRank(16));
  EXPECT_EQ(VersusCareerUnlockForRank(9)->Name, "Prismatic Ultimate Flare");
  EXPECT_EQ(VersusCareerUnlockByID("deploy_echo")->Rank, 6);
  EXPECT_FALSE(VersusCareerUnlockByID(""));
  EXPECT_FALSE(VersusCareerUnlockByID("Deploy_echo"));
}

}  // namespace
}  // namespace lq::data
