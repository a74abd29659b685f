// Copies of saved records share nothing with their source: the records hold
// their maps, lists and optional records by value.
#include <gtest/gtest.h>

#include "internal/save/profile.h"
#include "internal/save/test_profiles.h"

namespace lq::save {
namespace {

using testing::RichProfile;
using testing::ToJSON;

// Changes something deep inside every kind of nested storage of a profile.
void MutateEverywhere(PlayerData& d) {
  (*d.CompletedLevels)[74] = true;
  d.RogueRunHistory->push_back(RogueRunRecord{.Score = 1});
  d.RogueRunHistory->front().Skills->at("pulse")->push_back("pulse_dmg_9");
  d.ActiveRogueRun->Score += 1;
  d.ActiveRogueRun->Map->Nodes->at(0).Contracts->at(0).ID = "changed";
  d.ActiveRogueRun->Map->Acts[0].Rows->at(0)->push_back(99);
  (*d.RogueArchetypeStats)[0]->Wins += 1;
  d.InputBindings->at("pause")->Keys->push_back("Space");
  (*d.CoopCampaign.Operations)[1]->DifficultyMedals->insert_or_assign(4, 1);
  (*d.CoopCommands)["adagio"]->RelayAllocation->insert_or_assign("hero_uptime", 2);
  d.ActiveEndlessRun->Towers->at(1).Skills->clear();
  (*d.LifetimeStats->ModeStat)["rogue"]->Played += 1;
  d.Loadouts->at(0).EquippedPaths->push_back("zeal_b");
  d.ARIASlots[1] = 2;
}

TEST(ProfileCopy, ChangingTheCopyLeavesTheSourceUnchanged) {
  const PlayerData source = RichProfile();
  const std::string before = ToJSON(source);
  PlayerData copy = source;
  EXPECT_EQ(ToJSON(copy), before);
  MutateEverywhere(copy);
  EXPECT_EQ(ToJSON(source), before);
  EXPECT_NE(ToJSON(copy), before);
}

TEST(ProfileCopy, ChangingTheSourceLeavesTheCopyUnchanged) {
  PlayerData source = RichProfile();
  const PlayerData copy = source;
  const std::string before = ToJSON(copy);
  MutateEverywhere(source);
  EXPECT_EQ(ToJSON(copy), before);
}

TEST(ProfileCopy, TwoCopiesShareNothingWithEachOther) {
  const PlayerData source = RichProfile();
  PlayerData a = source;
  const PlayerData b = source;
  MutateEverywhere(a);
  EXPECT_TRUE(b == source);
}

TEST(ProfileCopy, AbsentStaysAbsentAndEmptyStaysEmpty) {
  PlayerData source;
  source.HighScores.emplace();
  source.RogueRunHistory.emplace();
  const PlayerData copy = source;
  EXPECT_FALSE(copy.StarRatings);
  EXPECT_FALSE(copy.ActiveRogueRun);
  ASSERT_TRUE(copy.HighScores);
  EXPECT_TRUE(copy.HighScores->empty());
  ASSERT_TRUE(copy.RogueRunHistory);
  EXPECT_TRUE(copy.RogueRunHistory->empty());
  EXPECT_EQ(ToJSON(copy), ToJSON(source));
}

TEST(ProfileCopy, ACopiedListHoldsNoSpareRoom) {
  PlayerData source;
  source.RogueRunHistory.emplace().reserve(50);
  source.RogueRunHistory->resize(3);
  const PlayerData copy = source;
  EXPECT_EQ(copy.RogueRunHistory->capacity(), 3u);
}

}  // namespace
}  // namespace lq::save
