#include "internal/data/challenges.h"

#include <gtest/gtest.h>

#include <set>

#include "internal/data/enemy_intro.h"
#include "internal/data/heroes.h"
#include "internal/data/init_test_env.h"

namespace lq::data {
namespace {

class ChallengesTest : public InitializedCatalogueTest {};

TEST_F(ChallengesTest, IndexHoldsEveryChallengeWithItsCopy) {
  EXPECT_EQ(ChallengeIndexSize(), 25u);
  std::set<std::string> ids;
  for (auto list : {CampaignChallenges(), HeroChallenges()}) {
    for (const ChallengeDef& def : list) {
      ids.insert(def.ID);
      std::optional<ChallengeDef> c = GetChallenge(def.ID);
      ASSERT_TRUE(c) << def.ID;
      const ChallengeCopy* copy = GetChallengeCopy(def.ID);
      ASSERT_NE(copy, nullptr) << def.ID;
      EXPECT_EQ(c->Name, copy->Name);
      EXPECT_EQ(c->Description, copy->Description);
      EXPECT_EQ(c->AriaText, copy->AriaText);
      EXPECT_EQ(c->Name, def.Name);
      ASSERT_FALSE(c->Objectives.empty());
      EXPECT_EQ(c->Objectives[0].Type, ObjectiveSurvive);
      EXPECT_EQ(c->Objectives[0].Label, "Survive all waves");
    }
  }
  EXPECT_EQ(ids.size(), 25u);
  EXPECT_EQ(CampaignChallenges().size(), 20u);
  EXPECT_FALSE(GetChallenge("c6a"));
}

TEST_F(ChallengesTest, AuthoredRecords) {
  std::optional<ChallengeDef> c14 = GetChallenge("c14a");
  ASSERT_TRUE(c14);
  EXPECT_EQ(c14->StartCurrency, 0);
  EXPECT_TRUE(c14->Constraints.NoPlacement);
  EXPECT_EQ(c14->Victory, ObjectiveUseARIA);
  EXPECT_EQ(c14->Reward.Stars, 1);
  EXPECT_EQ(c14->Description, "Your towers are locked. Use ZAVO to survive.");
  EXPECT_EQ(c14->PrePlaced.size(), 3u);
  std::optional<ChallengeDef> c59 = GetChallenge("c59a");
  ASSERT_EQ(c59->Waves.size(), 3u);
  EXPECT_EQ(c59->Waves[2].BonusCurrency, 45);
  EXPECT_EQ(c59->Waves[2].Spawns[2].EnemyID, "tank");
  EXPECT_EQ(c59->Waves[2].Spawns[2].StartAt, 4);
  EXPECT_EQ(c59->Objectives.back().Param, "3");
  EXPECT_EQ(GetChallenge("c41a")->PrePlaced.size(), 4u);
  EXPECT_TRUE(GetChallenge("c41a")->PrePlaced.back().Locked);
  EXPECT_FALSE(GetChallenge("c1a")->PrePlaced[0].Locked);
  EXPECT_EQ(GetChallenge("c37a")->AfterLevel, 35);
}

TEST_F(ChallengesTest, CopiesAreIndependent) {
  std::optional<ChallengeDef> a = GetChallenge("c2a");
  a->StartCurrency = 1;
  a->Name = "changed";
  EXPECT_EQ(GetChallenge("c2a")->StartCurrency, 400);
  EXPECT_EQ(GetChallenge("c2a")->Name, "First Recruit");
}

TEST_F(ChallengesTest, EmptyCopyTextsKeepTheDefinitions) {
  ChallengeDef def{.Name = "Own", .Description = "Own description", .AriaText = "Own line"};
  applyChallengeCopy(def, ChallengeCopy{.Name = "Copied", .Description = "", .AriaText = ""});
  EXPECT_EQ(def.Name, "Copied");
  EXPECT_EQ(def.Description, "Own description");
  EXPECT_EQ(def.AriaText, "Own line");
}

TEST_F(ChallengesTest, HeroChallenges) {
  std::optional<ChallengeDef> adagio = HeroChallengeForHero("hero_adagio");
  ASSERT_TRUE(adagio);
  EXPECT_EQ(adagio->ID, "hero_adagio");
  EXPECT_EQ(adagio->AfterLevel, -1);
  EXPECT_FALSE(HeroChallengeForHero("pulse"));
  for (const ChallengeDef& def : HeroChallenges()) EXPECT_EQ(def.Name, GetHero(def.HeroID)->Title);
}

TEST(EnemyIntroTest, CardsInTheirOrder) {
  auto cards = EnemyIntros();
  ASSERT_EQ(cards.size(), 16u);
  EXPECT_EQ(cards.front().EnemyID, "boss");
  EXPECT_EQ(cards.back().EnemyID, "bomber");
  for (const EnemyIntroDef& card : cards) {
    EXPECT_TRUE(card.AlertTitle.ends_with(" DETECTED!")) << card.EnemyID;
    EXPECT_TRUE(card.CounterHint.starts_with("COUNTER: ")) << card.EnemyID;
    EXPECT_LE(card.RosterLabel.size(), 4u);
    EXPECT_TRUE(card.ShowInRoster);
  }
  EXPECT_EQ(GetEnemyIntro("flying")->RosterLabel, "AIR");
  EXPECT_EQ(GetEnemyIntro("basic"), nullptr);
}

}  // namespace
}  // namespace lq::data
