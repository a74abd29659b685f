#include "internal/scenes/gameplay/build_actions_test_util.h"

namespace lq::gameplay::testing {
namespace {

class Challenge : public BuildTest {
 protected:
  void SetUp() override {
    BuildTest::SetUp();
    scene->gameMode = GameMode::TutorialChallenge;
    def.ID = "test_challenge";
    def.StartCurrency = 300;
    def.StartLives = 7;
    def.AvailableTowers = {"pulse", "beam"};
    def.Waves = {data::WaveDef{}};
  }
  void Enter() {
    scene->SetChallenge(&def);
    scene->initChallenge();
  }
  data::ChallengeDef def;
};

TEST_F(Challenge, EntrySetsTheEconomyAndTheRoster) {
  def.Constraints.EnemyHealthMult = 0.5;
  Enter();
  EXPECT_EQ(scene->currency, 300);
  EXPECT_EQ(scene->lives, 7);
  EXPECT_EQ(scene->waves.size(), 1u);
  EXPECT_EQ(scene->dailyMods.EnemyHealthMult, 0.5);
  EXPECT_EQ(scene->sel.cachedUnlocked, (std::vector<data::TowerID>{"pulse", "beam"}));
  EXPECT_EQ(scene->sel.tower, "pulse");
  def.Constraints.NoPlacement = true;
  Enter();
  EXPECT_TRUE(scene->sel.cachedUnlocked.empty());
}

TEST_F(Challenge, PrePlacedTowersBesideTheRoute) {
  scene->paths = {{{0, 500}, {1000, 500}}};  // its normal points to +y
  scene->corePositions = {{1800, 900}};
  data::PrePlacedTower mid{.TowerID = "pulse", .PathIndex = 0, .PathPercent = 0.5};
  EXPECT_EQ(scene->challengeTowerPos(mid), (geom::Vec2{500, 580}));
  Place("pulse", 500, 580);
  EXPECT_EQ(scene->challengeTowerPos(mid), (geom::Vec2{500, 420})) << "80 out on the other side";
  data::PrePlacedTower lost{.TowerID = "pulse", .PathIndex = 3};
  EXPECT_EQ(scene->challengeTowerPos(lost), (geom::Vec2{1100, 540}));
  data::PrePlacedTower authored{.TowerID = "pulse", .X = 700, .Y = 900};
  EXPECT_EQ(scene->challengeTowerPos(authored), (geom::Vec2{700, 900}));
}

TEST_F(Challenge, PrePlacedHeroesAndLevels) {
  def.PrePlaced = {{.TowerID = "hero_overture", .X = 700, .Y = 600},
                   {.TowerID = "beam", .X = 900, .Y = 600, .Level = 5, .Locked = true},
                   {.TowerID = "no_such_tower", .X = 1100, .Y = 600}};
  scene->selectedHeroID = "hero_adagio";
  Enter();
  ASSERT_EQ(scene->combat.towers.size(), 2u);
  EXPECT_EQ(scene->combat.towers[0]->Def->ID, "hero_adagio") << "the player's hero stands in";
  EXPECT_EQ(scene->heroTower, scene->combat.towers[0]);
  EXPECT_EQ(scene->combat.towers[1]->Level, 3);
  EXPECT_TRUE(scene->combat.towers[1]->Locked);
  scene->selectedHeroID.clear();
  scene->releaseBuildActions();
  scene->combat.releaseAll();
  Enter();
  EXPECT_EQ(scene->combat.towers[0]->Def->ID, "hero_overture") << "no hero selected: as listed";
}

TEST_F(Challenge, ObjectivesFollowThePlay) {
  def.PrePlaced = {{.TowerID = "pulse", .X = 700, .Y = 600}};
  def.Objectives = {{.Type = data::ObjectiveMaxTowers, .Param = "2"},
                    {.Type = data::ObjectivePlaceTower, .Param = "pulse"},
                    {.Type = data::ObjectiveUpgradeTower}};
  Enter();
  scene->currency = 10000;
  EXPECT_FALSE(scene->isObjectiveMet(def.Objectives[1])) << "pre-placed towers do not count";
  Place("pulse", 900, 600);
  Tower* third = Place("beam", 1100, 600);
  EXPECT_TRUE(scene->isObjectiveMet(def.Objectives[1]));
  EXPECT_FALSE(scene->isObjectiveMet(def.Objectives[0])) << "three towers on the field";
  scene->sellTower(third);
  EXPECT_TRUE(scene->isObjectiveMet(def.Objectives[0]));
  EXPECT_FALSE(scene->AllChallengeObjectivesMet());
  scene->upgradeTower(scene->combat.towers[0]);
  EXPECT_TRUE(scene->AllChallengeObjectivesMet());
  const auto statuses = scene->GetChallengeObjectiveStatuses();
  ASSERT_EQ(statuses.size(), 3u);
  EXPECT_TRUE(statuses[2].Completed);
}

TEST_F(Challenge, EventsCountOnlyInChallenges) {
  Enter();
  scene->gameMode = GameMode::Normal;
  Tower* t = Place("pulse", 900, 600);
  scene->upgradeTower(t);
  EXPECT_FALSE(scene->challenge.upgradedTower);
}

TEST_F(Challenge, SurvivalNeedsEveryWaveDone) {
  def.Objectives = {{.Type = data::ObjectiveSurvive}, {.Type = data::ObjectivePlaceTower, .Param = "pulse"}};
  Enter();
  EXPECT_FALSE(scene->AllChallengeObjectivesMet()) << "the wave is still to come";
  scene->waveMgr.number = 1;
  Place("pulse", 900, 600);
  EXPECT_TRUE(scene->AllChallengeObjectivesMet());
}

TEST_F(Challenge, AVictoryPaysOnceWhenEveryObjectiveIsMet) {
  RecordingSaveManager save;
  scene->saveManager = &save;
  def.Reward.Crystals = 15;
  Enter();
  scene->grantChallengeReward();
  scene->grantChallengeReward();
  EXPECT_EQ(save.Count("CompleteChallenge test_challenge"), 1);
  EXPECT_EQ(save.Count("AddCrystals 15"), 1);
  scene->saveManager = nullptr;
}

}  // namespace
}  // namespace lq::gameplay::testing
