#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "internal/data/init_test_env.h"
#include "internal/data/tower_showcase.h"
#include "internal/data/training.h"

namespace lq::data {
namespace {

class ShowcaseTest : public InitializedCatalogueTest {};

std::vector<std::string> towersOf(const std::vector<TowerShowcaseDef>& list) {
  std::vector<std::string> out;
  for (const TowerShowcaseDef& s : list) out.push_back(s.TowerID);
  return out;
}

TEST_F(ShowcaseTest, PendingShowcasesFollowTheUnlockLevel) {
  std::vector<TowerShowcaseDef> two = GetPendingTowerShowcases(2);
  ASSERT_EQ(towersOf(two), std::vector<std::string>{"pulse"});
  EXPECT_EQ(two[0].IntroText, "Pulse Emitter. Steady damage along the lane. I like a tool that gets on with it.");
  EXPECT_EQ(two[0].TipEmotion, 15);
  EXPECT_EQ(towersOf(GetPendingTowerShowcases(3)), std::vector<std::string>{"splash"});
  EXPECT_EQ(towersOf(GetPendingTowerShowcases(46)), std::vector<std::string>{"tempo"});
  for (std::int64_t level : {1, 8, 0, 47, -1, 100}) EXPECT_TRUE(GetPendingTowerShowcases(level).empty()) << level;
}

TEST_F(ShowcaseTest, LookupsHandOutIndependentCopies) {
  EXPECT_EQ(TowerShowcaseCount(), 15u);
  for (std::string_view id : {"missile", "hero_adagio", ""}) EXPECT_FALSE(GetTowerShowcase(id)) << id;
  std::optional<TowerShowcaseDef> a = GetTowerShowcase("sniper");
  std::optional<TowerShowcaseDef> b = GetTowerShowcase("sniper");
  ASSERT_TRUE(a && b);
  a->IntroText = "changed";
  EXPECT_NE(b->IntroText, "changed");
  EXPECT_NE(GetTowerShowcase("sniper")->IntroText, "changed");
  EXPECT_EQ(b->EnemyHP, 0.1);
  EXPECT_EQ(b->Wave.Spawns.size(), 1u);
  EXPECT_EQ(b->Wave.Number, 1);
  EXPECT_EQ(GetTowerShowcase("slowing")->EnemyHP, 1.4);
  std::optional<TowerShowcaseDef> tempo = GetTowerShowcase("tempo");
  ASSERT_TRUE(tempo->PrimaryAnchor.has_value());
  EXPECT_EQ(tempo->PrimaryAnchor->Distance, 95);
  EXPECT_EQ(tempo->SupportAnchors.at(0).Distance, 60);
  EXPECT_EQ(tempo->TipEmotion, 8);
}

TEST_F(ShowcaseTest, TrainingLessons) {
  auto lessons = TrainingLessons();
  ASSERT_EQ(lessons.size(), 22u);
  EXPECT_EQ(lessons.front().ID, "basics");
  EXPECT_EQ(lessons.back().ID, "tower_drone");
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(lessons[i].Tower, "");
  const TrainingLesson* sniper = GetTrainingLesson("tower_sniper");
  ASSERT_NE(sniper, nullptr);
  EXPECT_EQ(sniper->Title, "Rail Cannon");
  EXPECT_EQ(sniper->Description, "Watch Rail delete the Commander early. Short demonstration.");
  EXPECT_EQ(sniper->Kind, "specialist");
  EXPECT_EQ(GetTrainingLesson("hero_adagio")->Tower, "hero_adagio");
  for (std::string_view id : {"tower_pulse", "tower_missile", "Basics", ""}) {
    EXPECT_EQ(GetTrainingLesson(id), nullptr) << id;
  }
}

}  // namespace
}  // namespace lq::data
