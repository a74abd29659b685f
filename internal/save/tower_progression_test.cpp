#include "internal/save/tower_progression.h"

#include <unistd.h>

#include <cstdio>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "internal/data/init.h"
#include "internal/data/towers.h"
#include "internal/save/manager_test_util.h"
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

// The towers a profile whose highest completed level is 9 holds once it is
// activated: pulse and missile always, the others up to unlock level 10.
const HashMap<std::string, bool> kUnlockedAfterLevelNine = {
    {"pulse", true},          {"splash", true},         {"beam", true},           {"rapid", true},
    {"missile", true},        {"slowing", true},        {"hero_overture", true},  {"hero_adagio", true},
    {"hero_staccato", true},  {"hero_crescendo", true}, {"hero_cacophony", true},
};

// Activates slot 0 of a new manager in dir, holding a profile whose highest
// completed level is 9, and answers its unlocked towers.
HashMap<std::string, bool> UnlockedOnActivation(const testing::TempFolder& dir) {
  auto m = testing::ManagerIn(dir);
  testing::WriteAll(m->ProfilePath(0), R"({"completed_levels": {"3": true, "9": true, "-40": true}})");
  if (!m->LoadProfile(0)) return {};
  return m->ReadProfile([](const PlayerData& d) { return *d.UnlockedTowers; });
}

TEST(ActivationUnlocks, ExactlyTheTowersUpToTheLevelAfterTheHighestCompleted) {
  data::Init();
  testing::TempFolder dir;
  EXPECT_EQ(UnlockedOnActivation(dir), kUnlockedAfterLevelNine);
}

// Run where the catalogue was never built. Exits with 0 when the manager's
// activation unlocks by level, 1 when it unlocks other towers (a tower
// without a catalogue entry counts as level 0), 2 when the catalogue was
// already built and the run shows nothing.
[[noreturn]] void ActivateInAFreshProcess() {
  base::SetLogToStderr(false);
  if (data::GetTower("poison") != nullptr) {
    std::fputs("the catalogue was built before the manager\n", stderr);
    _exit(2);
  }
  int code = 0;
  {
    testing::TempFolder dir;
    HashMap<std::string, bool> unlocked = UnlockedOnActivation(dir);
    if (unlocked != kUnlockedAfterLevelNine) {
      std::fputs(fmt::format("unlocked: {}\n", unlocked).c_str(), stderr);
      code = 1;
    }
  }
  _exit(code);
}

TEST(ActivationUnlocks, AManagerBuildsTheCatalogueItNeeds) {
  // The child is a new run of this program that runs only this test, so
  // nothing else has built the catalogue there.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ActivateInAFreshProcess(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace lq::save
