// The plus announcement: the first rebuild that forms a synergy at its plus
// level opens the discovery card under the plus name, marks the plus seen and
// tells the achievements, once per profile.
#include <gtest/gtest.h>

#include "internal/input/actions.h"
#include "internal/scenes/gameplay/package_tables.h"
#include "internal/scenes/gameplay/synergy_test_util.h"

namespace lq::gameplay::testing {
namespace {

class PlusAchievements : public AchievementsView {
 public:
  void OnSynergyPlusUnlocked() override { ++plusUnlocked; }
  int plusUnlocked = 0;
};

class PlusAnnouncement : public SynergyTest {
 protected:
  // The plus names are made once with the package's tables.
  static void SetUpTestSuite() {
    SynergyTest::SetUpTestSuite();
    gameplay::Init();
  }
  void SetUp() override {
    SynergyTest::SetUp();
    scene->actions = &actionState;
    scene->match.achievements = &achievements;
    saves.seen.insert("barrage_protocol");  // the synergy itself is known
  }
  void Form() {
    Place("missile", 400, 400);
    Place("pulse", 500, 400);
  }

  input::Actions actionState{nullptr};
  PlusAchievements achievements;
};

TEST_F(PlusAnnouncement, ASynergyAtItsPlusLevelIsAnnouncedUnderItsPlusNameOnce) {
  saves.xp["barrage_protocol"] = 175;  // level 5
  UseSaves();
  Form();
  const synergyBadgeState& b = scene->synergyBadge;
  ASSERT_TRUE(b.active);
  EXPECT_EQ(b.synergy->ID, "barrage_protocol");
  EXPECT_EQ(b.synergy->Name, data::GetSynergyByID("barrage_protocol")->Name + "+");
  EXPECT_NE(data::GetSynergyByID("barrage_protocol")->Name.back(), '+');
  EXPECT_EQ(b.towers.size(), 2u);
  EXPECT_TRUE(saves.plusSeen.contains("barrage_protocol"));
  EXPECT_EQ(achievements.plusUnlocked, 1);

  // Closed, then formed again: nothing more to announce.
  scene->synergyBadge = {};
  scene->recalculateSynergies();
  EXPECT_FALSE(scene->synergyBadge.active);
  EXPECT_EQ(achievements.plusUnlocked, 1);
}

TEST_F(PlusAnnouncement, NothingBelowThePlusLevelInSeatedMatchesOrPerformanceRuns) {
  struct Case {
    std::string_view name;
    std::int64_t xp;
    GameMode mode;
    bool perfTest;
  };
  for (const Case& c :
       {Case{"level 4", 174, GameMode::Normal, false}, Case{"co-op", 175, GameMode::Coop, false},
        Case{"versus", 175, GameMode::Versus, false}, Case{"performance run", 175, GameMode::Normal, true}}) {
    SetUp();
    saves.xp["barrage_protocol"] = c.xp;
    UseSaves();
    scene->gameMode = c.mode;
    scene->devConsolePerfTest = c.perfTest;
    Form();
    EXPECT_FALSE(scene->synergyBadge.active) << c.name;
    EXPECT_FALSE(saves.plusSeen.contains("barrage_protocol")) << c.name;
    EXPECT_EQ(achievements.plusUnlocked, 0) << c.name;
  }
}

}  // namespace
}  // namespace lq::gameplay::testing
