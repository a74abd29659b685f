#include "internal/save/progress_capacity.h"

#include <gtest/gtest.h>

#include "internal/data/init.h"
#include "internal/save/manager.h"
#include "internal/save/manager_test_util.h"

namespace lq::save {
namespace {

using namespace testing;

class ProgressCapacity : public ::testing::Test {
 protected:
  void SetUp() override {
    data::Init();
    m = ManagerIn(dir);
    ASSERT_TRUE(m->LoadProfile(0));
  }
  std::string Bytes() {
    base::json::Writer w;
    return m->ReadProfile([&](const PlayerData& d) { return std::string(*base::json::Encode(w, d)); });
  }

  TempFolder dir;
  std::unique_ptr<Manager> m;
};

TEST_F(ProgressCapacity, CountsTheCatalogue) {
  ProgressCatalogueSizes sizes = progressCatalogueSizes();
  EXPECT_EQ(sizes.mazeBosses, 2);
  EXPECT_EQ(sizes.heroes, 5);
  EXPECT_EQ(sizes.transmissions, 178);
  EXPECT_EQ(sizes.synergies, 50);
  EXPECT_EQ(sizes.musicTracks, 17);
  EXPECT_EQ(sizes.evolutionRecommendations, 50);
  EXPECT_GT(sizes.starUpgrades, 0);
  EXPECT_GT(sizes.levels, 0);
}

TEST_F(ProgressCapacity, GivesTheProgressMapsRoomForWhatPlayCanAdd) {
  m->UpdateProfile([](PlayerData& d) {
    *d.SeenEnemies = {{"grunt", true}, {"runner", true}, {"tank", true}};
    d.EnemyIntroShown.reset();
    d.HeroXP.reset();
    d.SeenCorruptions.reset();
    d.Achievements->clear();
    for (int i = 0; i < 10; ++i) (*d.Achievements)[fmt::format("a{}", i)] = true;
    return false;
  });
  std::string before = Bytes();
  m->PrepareProgressCapacity(7, 62);
  m->ReadProfile([](const PlayerData& d) {
    ASSERT_TRUE(d.SeenEnemies);
    EXPECT_EQ(d.SeenEnemies->size(), 3u);
    EXPECT_GE(d.SeenEnemies->capacity(), 3u + 2 + 7 + 30);
    ASSERT_TRUE(d.EnemyIntroShown) << "made present";
    EXPECT_TRUE(d.EnemyIntroShown->empty());
    EXPECT_GE(d.EnemyIntroShown->capacity(), 2u + 7 + 30);
    ASSERT_TRUE(d.HeroXP);
    EXPECT_GE(d.HeroXP->capacity(), 9u) << "never less than 9";
    EXPECT_FALSE(d.SeenCorruptions) << "stays absent";
    EXPECT_GE(d.Achievements->capacity(), 72u);
    EXPECT_GE(d.AchievementProgress->capacity(), static_cast<std::size_t>(62 + progressCatalogueSizes().levels));
  });
  EXPECT_EQ(Bytes(), before) << "room changes nothing the file shows";
}

TEST_F(ProgressCapacity, NegativeExtrasCountAsNone) {
  m->PrepareProgressCapacity(-50, -50);
  m->ReadProfile([](const PlayerData& d) {
    EXPECT_GE(d.EnemyIntroShown->capacity(), 32u);
    EXPECT_GE(d.SeenTransmissions->capacity(), 178u + 6);
  });
}

TEST_F(ProgressCapacity, LoadingAProfilePreparesItsMaps) {
  m->ReadProfile([](const PlayerData& d) {
    ASSERT_TRUE(d.SynergyXP);
    EXPECT_GE(d.SynergyXP->capacity(), 50u);
    ASSERT_TRUE(d.HeardMusic);
    EXPECT_GE(d.HeardMusic->capacity(), 17u);
  });
}

TEST_F(ProgressCapacity, EvolutionRewardsGetRoomAndKeepTheirOrder) {
  m->UpdateProfile([](PlayerData& d) {
    d.EvolutionRewards.emplace();
    for (const char* id : {"c", "a", "b"}) d.EvolutionRewards->push_back(data::EvolutionReward{.SynergyID = id});
    d.EvolutionRewards->shrink_to_fit();
    return false;
  });
  m->PrepareProgressCapacity(0, 0);
  m->ReadProfile([](const PlayerData& d) {
    ASSERT_EQ(d.EvolutionRewards->size(), 3u);
    EXPECT_EQ((*d.EvolutionRewards)[0].SynergyID, "c");
    EXPECT_EQ((*d.EvolutionRewards)[2].SynergyID, "b");
    EXPECT_GE(d.EvolutionRewards->capacity(), 3u + 50);
  });
}

}  // namespace
}  // namespace lq::save
