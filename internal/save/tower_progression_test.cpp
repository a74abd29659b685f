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
#include "internal/save/progression_test_util.h"

namespace lq::save {
namespace {

class AutoUnlock : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { data::Init(); }
};

TEST_F(AutoUnlock, LevelOneUnlocksTheHeroesOnly) {
  PlayerData d = defaultPlayerData();
  EXPECT_TRUE(autoUnlockTowersLocked(d, 1));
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
  EXPECT_TRUE(autoUnlockTowersLocked(d, 8));
  for (const char* id : {"splash", "beam", "rapid"}) EXPECT_TRUE(d.UnlockedTowers->at(id)) << id;
  EXPECT_FALSE(d.UnlockedTowers->contains("slowing"));
  EXPECT_EQ(d.UnlockedTowers->size(), 10u);
  EXPECT_FALSE(autoUnlockTowersLocked(d, 8));
}

TEST_F(AutoUnlock, ATowerStoredAsLockedIsUnlockedAgain) {
  PlayerData d = defaultPlayerData();
  (*d.UnlockedTowers)["splash"] = false;
  EXPECT_TRUE(autoUnlockTowersLocked(d, 3));
  EXPECT_TRUE(d.UnlockedTowers->at("splash"));
}

// The towers a profile whose highest completed level is 9 holds once it is
// activated: pulse and missile always, the others up to unlock level 10.
const HashMap<std::string, bool> kUnlockedAfterLevelNine = {
    {"pulse", true},         {"splash", true},         {"beam", true},           {"rapid", true},
    {"missile", true},       {"slowing", true},        {"hero_overture", true},  {"hero_adagio", true},
    {"hero_staccato", true}, {"hero_crescendo", true}, {"hero_cacophony", true},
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

struct GainCase {
  std::int64_t gates, amount, credited;
};

TEST(CrystalRules, GainsGrowWithTheEndlessGatesOpened) {
  for (const GainCase& c : std::vector<GainCase>{
           {3, 100, 106}, {7, 100, 110}, {0, 100, 100}, {1, 33, 33}, {5, -20, -20}, {5, 0, 0}, {-2, 100, 100}}) {
    PlayerData d;
    d.EndlessGateHighestUnlocked = c.gates;
    EXPECT_EQ(crystalGainLocked(d, c.amount), c.credited) << c.gates << " gates, " << c.amount;
  }
}

using Crystals = testing::ProgressionTest;

TEST_F(Crystals, SpendingAndUnlockingRequestSavesOnlyWhenTheyChangeSomething) {
  using testing::Show;
  auto add = [](std::int64_t n) {
    return [=](Manager& m) {
      m.AddCrystals(n);
      return Show(m.GetCrystals());
    };
  };
  auto spend = [](std::int64_t n) {
    return [=](Manager& m) {
      const bool spent = m.SpendCrystals(n);
      return Show(spent) + " " + Show(m.GetCrystals());
    };
  };
  auto unlock = [](std::string_view tower) { return [=](Manager& m) { return Show(m.UnlockTower(tower)); }; };
  auto unlocked = [](Manager& m) { return Show(m.GetUnlockedTowers()); };
  testing::RunSteps(
      *manager,
      {
          {"AddCrystals(0)", add(0), "0", 1},
          {"AddCrystals(50)", add(50), "50", 1},
          // A negative amount would pay the player for spending.
          {"SpendCrystals(-50)", spend(-50), "false 50", 0},
          {"SpendCrystals(51)", spend(51), "false 50", 0},
          {"SpendCrystals(50)", spend(50), "true 0", 1},
          {"AddCrystals(-20)", add(-20), "-20", 1},
          // Every tower is free, yet a negative balance buys nothing.
          {"UnlockTower(tempo) in debt", unlock("tempo"), "false", 0},
          {"AddCrystals(20)", add(20), "0", 1},
          {"UnlockTower(pulse)", unlock("pulse"), "true", 0},
          {"UnlockTower(tempo)", unlock("tempo"), "true", 1},
          {"UnlockTower(not_a_tower)", unlock("not_a_tower"), "true", 1},
          {"IsTowerUnlocked(not_a_tower)", [](Manager& m) { return Show(m.IsTowerUnlocked("not_a_tower")); }, "true",
           0},
          {"RefundTower(tempo)", [](Manager& m) { return Show(m.RefundTower("tempo")); }, "false", 0},
          {"GetUnlockedTowers()", unlocked, R"(["pulse", "missile", "tempo"])", 0},
          {"AutoUnlockTowers(1)",
           [](Manager& m) {
             m.AutoUnlockTowers(1);
             return std::string();
           },
           "", 1},
          {"AutoUnlockTowers(1) again",
           [](Manager& m) {
             m.AutoUnlockTowers(1);
             return std::string();
           },
           "", 0},
          {"GetUnlockedTowers()", unlocked,
           R"(["pulse", "missile", "tempo", "hero_overture", "hero_adagio", "hero_staccato", "hero_crescendo", "hero_cacophony"])",
           0},
      });
}

TEST_F(Crystals, TheUnlockedListReusesTheCallersStorage) {
  std::vector<data::TowerID> buffer{"stale", "entries", "of", "an", "older", "bar"};
  const data::TowerID* storage = buffer.data();
  EXPECT_EQ(&manager->GetUnlockedTowersInto(buffer), &buffer);
  EXPECT_EQ(buffer, (std::vector<data::TowerID>{"pulse", "missile"}));
  EXPECT_EQ(buffer.data(), storage);
}

}  // namespace
}  // namespace lq::save
