#include "internal/save/tower_progression.h"

#include <gtest/gtest.h>

#include "internal/data/init.h"
#include "internal/save/profile.h"

namespace lq::save {
namespace {

class AutoUnlock : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { data::Init(); }
};

TEST_F(AutoUnlock, LevelOneUnlocksTheHeroesOnly) {
  PlayerData d = defaultPlayerData();
  EXPECT_TRUE(autoUnlockTowers(d, 1));
  EXPECT_EQ(*d.UnlockedTowers, (HashMap<std::string, bool>{{"pulse", true},
                                                            {"missile", true},
                                                            {"hero_overture", true},
                                                            {"hero_adagio", true},
                                                            {"hero_staccato", true},
                                                            {"hero_crescendo", true},
                                                            {"hero_cacophony", true}}));
}

TEST_F(AutoUnlock, LevelEightAddsTheTowersUpToIt) {
  PlayerData d = defaultPlayerData();
  EXPECT_TRUE(autoUnlockTowers(d, 8));
  for (const char* id : {"splash", "beam", "rapid"}) EXPECT_TRUE(d.UnlockedTowers->at(id)) << id;
  EXPECT_FALSE(d.UnlockedTowers->contains("slowing"));
  EXPECT_EQ(d.UnlockedTowers->size(), 10u);
  EXPECT_FALSE(autoUnlockTowers(d, 8));
}

TEST_F(AutoUnlock, ATowerStoredAsLockedIsUnlockedAgain) {
  PlayerData d = defaultPlayerData();
  (*d.UnlockedTowers)["splash"] = false;
  EXPECT_TRUE(autoUnlockTowers(d, 3));
  EXPECT_TRUE(d.UnlockedTowers->at("splash"));
}

}  // namespace
}  // namespace lq::save
