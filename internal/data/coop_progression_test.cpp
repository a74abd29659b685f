#include "internal/data/coop_progression.h"

#include <gtest/gtest.h>

#include "internal/data/coop_links.h"

namespace lq::data {
namespace {

TEST(CoopProgressionTest, Difficulties) {
  EXPECT_EQ(CoopDifficulty{0}.String(), "Unknown");
  EXPECT_FALSE(CoopDifficulty{0}.Valid());
  EXPECT_FALSE(CoopDifficulty{5}.Valid());
  EXPECT_EQ(CoopDifficulty{4}.String(), "Extreme");
  EXPECT_EQ(CoopDifficultyXPBasisPoints(CoopDifficulty{3}), 15000);
}

TEST(CoopProgressionTest, CompletionXP) {
  EXPECT_EQ(CoopCompletionXP(1, {2}, false, false, false).value(), 1000);
  EXPECT_EQ(CoopCompletionXP(12, {4}, true, true, true).value(), 10969);
  EXPECT_EQ(CoopCompletionXP(5, {1}, true, false, false).value(), 1800);
  EXPECT_EQ(CoopCompletionXP(1, {3}, true, false, true).value(), 1875);
  EXPECT_EQ(CoopCompletionXP(13, {0}, false, false, false).error().Text(), "unknown co-op operation 13");
  EXPECT_EQ(CoopCompletionXP(0, {2}, false, false, false).error().Text(), "unknown co-op operation 0");
  EXPECT_EQ(CoopCompletionXP(3, {0}, false, false, false).error().Text(), "invalid co-op difficulty 0");
}

TEST(CoopProgressionTest, Ranks) {
  const std::pair<std::int64_t, std::int64_t> ranks[] = {
      {-50, 1}, {0, 1}, {999, 1}, {1000, 2}, {9100, 7}, {36699, 14}, {36700, 15}, {1000000, 15}};
  for (auto [xp, rank] : ranks) EXPECT_EQ(CoopCommandRankFromXP(xp), rank) << xp;
  EXPECT_EQ(CoopCommandXPToNextRank(0).XP, 1000);
  EXPECT_EQ(CoopCommandXPToNextRank(1500).XP, 700);
  EXPECT_TRUE(CoopCommandXPToNextRank(36700).AtMaxRank);
  EXPECT_EQ(CoopCommandXPToNextRank(36700).XP, 0);
  EXPECT_EQ(CoopCommandXPToNextRank(-20).XP, 1000);
  EXPECT_EQ(CoopCommandXPForRank(0), 0);
  EXPECT_EQ(CoopCommandXPForRank(-3), 0);
  EXPECT_EQ(CoopCommandXPForRank(15), 36700);
  EXPECT_EQ(CoopActOneFieldXP(-5), 0);
  EXPECT_EQ(CoopActOneFieldXP(12000), 9100);
  EXPECT_EQ(CoopActOneFieldRankFromXP(20000), 7);
  EXPECT_EQ(CoopActOneFieldRankFromXP(7000), 6);
}

TEST(CoopProgressionTest, SyncBonusAndRelayPoints) {
  EXPECT_EQ(CoopSyncBonusBasisPoints(2, 7), 1500);
  EXPECT_EQ(CoopSyncBonusBasisPoints(2, 6), 0);
  EXPECT_EQ(CoopSyncBonusBasisPoints(0, 6), 1500);
  EXPECT_EQ(CoopSyncBonusBasisPoints(10, 20), 1500);
  EXPECT_EQ(CoopRelayPointsFromXP(999), 0);
  EXPECT_EQ(CoopRelayPointsFromXP(1000), 1);
  EXPECT_EQ(CoopRelayPointsFromXP(59999), 59);
  EXPECT_EQ(CoopRelayPointsFromXP(250000), 60);
}

TEST(CoopProgressionTest, RelayAllocations) {
  using Allocation = std::map<CoopRelayAxisID, std::int64_t, std::less<>>;
  const Allocation forty = {{"hero_output", 20}, {"link_potency", 20}};
  EXPECT_TRUE(ValidateCoopRelayAllocation(forty, 40).has_value());
  EXPECT_EQ(ValidateCoopRelayAllocation(forty, 39).error().Text(), "Relay allocation uses 40 of 39 earned points");
  EXPECT_EQ(ValidateCoopRelayAllocation({{"hero_output", 50}}, 60).error().Text(),
            "Relay axis \"hero_output\" has 50 points");
  EXPECT_EQ(ValidateCoopRelayAllocation({{"hero", 1}}, 60).error().Text(), "unknown Relay axis \"hero\"");
  const Allocation sixtyFive = {
      {"hero_output", 20}, {"hero_uptime", 20}, {"personal_economy", 20}, {"unison_duration", 5}};
  EXPECT_EQ(ValidateCoopRelayAllocation(sixtyFive, 100).error().Text(),
            "Relay allocation uses 65 of 60 earned points");
  EXPECT_EQ(ValidateCoopRelayAllocation(forty, -1).error().Text(), "negative earned Relay points");
  EXPECT_TRUE(ValidateCoopRelayAllocation({}, 0).has_value());
}

TEST(CoopLinksTest, FourLinksHandedOutAsCopies) {
  std::vector<CoopLinkDef> links = AllCoopLinkDefs();
  ASSERT_EQ(links.size(), 4u);
  EXPECT_EQ(links[0].ID, "spotter_relay");
  EXPECT_EQ(links[3].ID, "mirror_well");
  EXPECT_EQ(links[3].EndpointA, links[3].EndpointB);
  links[0].ID = "changed";
  EXPECT_EQ(AllCoopLinkDefs()[0].ID, "spotter_relay");
}

}  // namespace
}  // namespace lq::data
