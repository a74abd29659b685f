#include "internal/save/coop_progression.h"

#include <string>

#include <gtest/gtest.h>

#include "internal/save/bounded_id.h"
#include "internal/save/profile.h"

namespace lq::save {
namespace {

CoopOperationProgress InOrder() { return CoopOperationProgress{.InOrderClear = true}; }

TEST(BoundedID, AcceptsOnlyShortPlainIdentifiers) {
  EXPECT_TRUE(validBoundedID("session-1:a/b_c.d", 128));
  EXPECT_TRUE(validBoundedID(std::string(128, 'x'), 128));
  EXPECT_FALSE(validBoundedID(std::string(129, 'x'), 128));
  for (const char* bad : {"", " lead", "trail ", "in side", "caf\xc3\xa9", "semi;colon"}) {
    EXPECT_FALSE(validBoundedID(bad, 128)) << bad;
  }
}

TEST(CoopNormalization, RaisesTheVersionButNeverLowersIt) {
  PlayerData d;
  d.Version = 1;
  initCoopProgress(d);
  EXPECT_EQ(d.Version, 2);
  d.Version = 3;
  initCoopProgress(d);
  EXPECT_EQ(d.Version, 3);
}

TEST(CoopNormalization, DropsUnknownOperationsAndBadMedals) {
  PlayerData d;
  d.CoopCampaign.Operations.emplace();
  (*d.CoopCampaign.Operations)[13] = InOrder();
  (*d.CoopCampaign.Operations)[0] = InOrder();
  CoopOperationProgress medals;
  medals.DifficultyMedals.emplace();
  *medals.DifficultyMedals = {{0, 1}, {2, 8}, {3, 9}};
  (*d.CoopCampaign.Operations)[5] = medals;
  (*d.CoopCampaign.Operations)[6] = std::nullopt;
  initCoopProgress(d);
  const auto& ops = *d.CoopCampaign.Operations;
  EXPECT_EQ(ops.size(), 2u);
  EXPECT_EQ(*ops.at(5)->DifficultyMedals, (HashMap<std::uint8_t, CoopMedalMask>{{3, 1}}));
  ASSERT_TRUE(ops.at(6));  // an absent record becomes a fresh one
  EXPECT_TRUE(ops.at(6)->DifficultyMedals);
}

TEST(CoopNormalization, KeepsOnlyTrueWellFormedFlags) {
  PlayerData d;
  d.CoopCampaign.StoryFlags.emplace();
  *d.CoopCampaign.StoryFlags = {{"met relay", true}, {"met_relay", true}, {"lost", false}};
  d.CoopCampaign.CosmeticUnlocks.emplace();
  *d.CoopCampaign.CosmeticUnlocks = {{std::string(97, 'a'), true}, {"banner", true}};
  initCoopProgress(d);
  EXPECT_EQ(*d.CoopCampaign.StoryFlags, (HashMap<std::string, bool>{{"met_relay", true}}));
  EXPECT_EQ(*d.CoopCampaign.CosmeticUnlocks, (HashMap<std::string, bool>{{"banner", true}}));
}

TEST(CoopNormalization, TheStoryFrontierStopsAtTheFirstGap) {
  PlayerData d;
  d.CoopCampaign.Operations.emplace();
  auto& ops = *d.CoopCampaign.Operations;
  ops[1] = InOrder();
  ops[2] = InOrder();
  ops[4] = InOrder();
  initCoopProgress(d);
  EXPECT_EQ(d.CoopCampaign.NextStoryOperation, 3);
  EXPECT_FALSE(ops[4]->InOrderClear);
  EXPECT_TRUE(ops[4]->AssistedClear);

  for (std::int64_t op = 1; op <= 12; ++op) ops[op] = InOrder();
  initCoopProgress(d);
  EXPECT_EQ(d.CoopCampaign.NextStoryOperation, 13);

  ops.clear();
  initCoopProgress(d);
  EXPECT_EQ(d.CoopCampaign.NextStoryOperation, 1);
}

TEST(CoopNormalization, RelayXPIsClampedAndUnlocksTheRelay) {
  PlayerData d;
  d.CoopRelayXP = 70000;
  initCoopProgress(d);
  EXPECT_EQ(d.CoopRelayXP, 60000);
  EXPECT_TRUE(d.CoopRelayUnlocked);

  PlayerData negative;
  negative.CoopRelayXP = -5;
  initCoopProgress(negative);
  EXPECT_EQ(negative.CoopRelayXP, 0);
  EXPECT_FALSE(negative.CoopRelayUnlocked);
}

TEST(CoopNormalization, CommandSuitesAreBroughtIntoRange) {
  PlayerData d;
  d.CoopCommands.emplace();
  (*d.CoopCommands)["adagio"] = CoopCommandProgress{.CurrentCycleXP = 40000, .RecommissionCount = 300};
  (*d.CoopCommands)["staccato"] = CoopCommandProgress{.RecommissionCount = -2};
  (*d.CoopCommands)["unknown_suite"] = CoopCommandProgress{};
  (*d.CoopCommands)["overture"] = std::nullopt;
  initCoopProgress(d);
  const auto& commands = *d.CoopCommands;
  EXPECT_FALSE(commands.contains("unknown_suite"));
  EXPECT_EQ(commands.at("adagio")->CurrentCycleXP, 36700);
  EXPECT_EQ(commands.at("adagio")->RecommissionCount, 255);
  EXPECT_EQ(commands.at("staccato")->RecommissionCount, 0);
  ASSERT_TRUE(commands.at("overture"));
  EXPECT_TRUE(commands.at("overture")->UnlockedVariations);
  EXPECT_TRUE(d.CoopRelayUnlocked);
}

TEST(CoopNormalization, VariationsMustBelongToTheSuiteAndBeEarned) {
  PlayerData d;
  d.CoopCommands.emplace();
  CoopCommandProgress adagio{.RecommissionCount = 1, .ActiveVariation = "overture_v1_divided_baton"};
  adagio.UnlockedVariations.emplace();
  *adagio.UnlockedVariations = {{"overture_v1_divided_baton", true}, {"adagio_v1_thin_ice", true}, {"nope", true}};
  (*d.CoopCommands)["adagio"] = adagio;
  CoopCommandProgress staccato{.ActiveVariation = "staccato_v1_single_measure"};
  staccato.UnlockedVariations.emplace();
  *staccato.UnlockedVariations = {{"staccato_v1_single_measure", true}};
  (*d.CoopCommands)["staccato"] = staccato;
  initCoopProgress(d);
  const CoopCommandProgress& a = *d.CoopCommands->at("adagio");
  EXPECT_EQ(*a.UnlockedVariations, (HashMap<std::string, bool>{{"adagio_v1_thin_ice", true}}));
  EXPECT_EQ(a.ActiveVariation, "");
  const CoopCommandProgress& s = *d.CoopCommands->at("staccato");
  EXPECT_TRUE(s.UnlockedVariations->empty());  // needs one recommission first
  EXPECT_EQ(s.ActiveVariation, "");
}

TEST(CoopNormalization, RelayPointsAreCutFromTheLastOptions) {
  PlayerData d;
  d.CoopRelayXP = 30000;  // 30 points earned
  d.CoopCommands.emplace();
  CoopCommandProgress p;
  p.RelayAllocation.emplace();
  *p.RelayAllocation = {{"hero_output", 25}, {"hero_uptime", 10}, {"link_potency", 5}, {"mystery", 3}};
  (*d.CoopCommands)["crescendo"] = p;
  initCoopProgress(d);
  EXPECT_EQ(*d.CoopCommands->at("crescendo")->RelayAllocation,
            (HashMap<std::string, std::int64_t>{{"hero_output", 20}, {"hero_uptime", 10}}));
}

TEST(CoopNormalization, AppliedResultsKeepTheNewest256Once) {
  PlayerData d;
  d.AppliedCoopResults.emplace();
  for (int i = 0; i < 300; ++i) d.AppliedCoopResults->push_back({"s", "n" + std::to_string(i)});
  initCoopProgress(d);
  ASSERT_EQ(d.AppliedCoopResults->size(), 256u);
  EXPECT_EQ(d.AppliedCoopResults->front().ResultNonce, "n44");
  EXPECT_EQ(d.AppliedCoopResults->back().ResultNonce, "n299");

  d.AppliedCoopResults = std::vector<AppliedCoopResult>{{"s", "a"}, {"s", "b"}, {"s", "a"}, {"s", ""}, {"bad id", "c"}};
  initCoopProgress(d);
  EXPECT_EQ(*d.AppliedCoopResults, (std::vector<AppliedCoopResult>{{"s", "b"}, {"s", "a"}}));
}

TEST(CoopNormalization, AnomalyClaimsMergePerWeekAndKeepTheNewest104) {
  PlayerData d;
  d.CoopCampaign.AnomalyClaims = std::vector<CoopAnomalyClaim>{
      {1, "w1", 1}, {1, "w2", 2}, {1, "w1", 4}, {0, "w3", 1}, {1, "bad week", 1}, {1, "w4", 16}};
  initCoopProgress(d);
  EXPECT_EQ(*d.CoopCampaign.AnomalyClaims, (std::vector<CoopAnomalyClaim>{{1, "w2", 2}, {1, "w1", 5}}));

  d.CoopCampaign.AnomalyClaims.emplace();
  for (int i = 0; i < 110; ++i) d.CoopCampaign.AnomalyClaims->push_back({1, "w" + std::to_string(i), 0x13});
  initCoopProgress(d);
  ASSERT_EQ(d.CoopCampaign.AnomalyClaims->size(), 104u);
  EXPECT_EQ(d.CoopCampaign.AnomalyClaims->front().WeekID, "w6");
  EXPECT_EQ(d.CoopCampaign.AnomalyClaims->front().TierMask, 3);
}

TEST(CoopNormalization, ASecondRunChangesNothing) {
  PlayerData d;
  d.CoopRelayXP = 12345;
  d.CoopCampaign.Operations.emplace();
  (*d.CoopCampaign.Operations)[3] = InOrder();
  d.CoopCampaign.AnomalyClaims = std::vector<CoopAnomalyClaim>{{1, "w1", 1}, {1, "w1", 2}};
  initCoopProgress(d);
  const PlayerData once = d;
  initCoopProgress(d);
  EXPECT_TRUE(d == once);
}

}  // namespace
}  // namespace lq::save
