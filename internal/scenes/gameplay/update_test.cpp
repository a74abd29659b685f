#include "internal/scenes/gameplay/update.h"

#include <gtest/gtest.h>

#include "internal/scenes/gameplay/scene_test_util.h"

namespace lq::gameplay {
namespace {

using testing::RecordingSaveManager;
using testing::SceneTest;

constexpr double kTick = 1.0 / 60;

TEST(SimulationStep, ABossDeathFreezeHoldsElevenTicksAtAnySpeed) {
  for (const double speed : {1.0, 2.5, 10.0}) {
    double hitstop = 0.18;
    int frozen = 0;
    while (simulationStep(kTick, speed, hitstop) == 0) ++frozen;
    EXPECT_EQ(frozen, 11) << speed;
  }
}

class PlayingTickTest : public SceneTest {
 protected:
  void OneWaveOfOne() {
    data::WaveDef w;
    w.Number = 1;
    w.Spawns = {{.EnemyID = "basic", .Count = 1, .Delay = 0, .StartAt = 0}};
    scene->waves = {w};
    scene->saveManager = &save;
  }
  RecordingSaveManager save;
};

TEST_F(PlayingTickTest, HitstopFreezesTheWorldWhileTheTickCounterRuns) {
  Enemy* e = Spawn("basic", 100);
  scene->hitstopTimer = 0.18;
  for (int i = 0; i < 11; ++i) scene->updatePlaying(kTick);
  EXPECT_EQ(scene->replayTick, 11u);
  EXPECT_EQ(e->Pos.X, 100);
  scene->updatePlaying(kTick);
  EXPECT_GT(e->Pos.X, 100);
  EXPECT_FALSE(scene->inSimTick);
}

TEST_F(PlayingTickTest, GameSpeedTenIsOneLongStep) {
  Enemy* e = Spawn("basic", 100);
  scene->gameSpeed = 10;
  scene->updatePlaying(kTick);
  EXPECT_DOUBLE_EQ(scene->lastSimDt, 1.0 / 6);
  EXPECT_DOUBLE_EQ(e->Pos.X, 100 + 80.0 / 6);  // one move of speed × 1/6 s
}

TEST_F(PlayingTickTest, VictoryIsRecordedTwoTicksAfterTheLastDeath) {
  OneWaveOfOne();
  scene->waveMgr.cooldown = 0;
  int guard = 0;
  while (scene->enemies.empty() && guard++ < 10) scene->updatePlaying(kTick);
  ASSERT_EQ(scene->enemies.size(), 1u);
  scene->enemies.front()->TakeDamage(1e6, 0, 0, 0, 0, 0);
  scene->updatePlaying(kTick);  // tick T: the pass retires the last enemy
  ASSERT_TRUE(scene->enemies.empty());
  const std::uint32_t deathTick = scene->replayTick;
  while (save.Count("CompleteLevelAtDifficulty") == 0 && guard++ < 20) scene->updatePlaying(kTick);
  EXPECT_EQ(scene->replayTick, deathTick + 2);
  EXPECT_EQ(scene->endScreen.victoryDelayTimer, 4.0 - kTick);
  EXPECT_EQ(save.Count("SetStarRating 1 3"), 1);
  EXPECT_EQ(save.Count("RecordMatchStats victory"), 1);

  // The end screen follows 4 s of game time later, once.
  for (int i = 0; i < 240; ++i) scene->updatePlaying(kTick);
  EXPECT_EQ(scene->state, GameState::Victory);
  EXPECT_EQ(save.Count("CompleteLevelAtDifficulty"), 1);
}

TEST_F(PlayingTickTest, AWithdrawnVictoryPaysItsOneShotResultsOnce) {
  OneWaveOfOne();
  scene->saveManager = nullptr;  // without save rows a victory can be withdrawn
  scene->waveMgr.number = 1;
  for (int i = 0; i < 3; ++i) scene->checkEncounterEnd(kTick);
  EXPECT_GT(scene->endScreen.victoryDelayTimer, 0);
  Spawn("basic", 100);
  scene->checkEncounterEnd(kTick);
  EXPECT_EQ(scene->endScreen.victoryDelayTimer, 0);  // withdrawn
  scene->enemies.clear();
  scene->saveManager = &save;
  for (int i = 0; i < 3; ++i) scene->checkEncounterEnd(kTick);
  EXPECT_GT(scene->endScreen.victoryDelayTimer, 0);  // recorded again, timer re-armed
  EXPECT_EQ(save.Count("RecordMatchStats"), 0);      // the statistics went out the first time
}

TEST_F(PlayingTickTest, AnEndlessDefeatGrantsCrystalsOnce) {
  scene->saveManager = &save;
  scene->gameMode = GameMode::Endless;
  scene->levelNum = 10;
  scene->waves.resize(20);
  scene->waveMgr.number = 23;
  scene->lives = 0;
  for (int i = 0; i < 300; ++i) scene->checkEncounterEnd(kTick);
  EXPECT_EQ(save.Count("AddCrystals 16"), 1);
  EXPECT_EQ(save.Count("AddCrystals"), 1);
  EXPECT_EQ(save.Count("UpdateEndlessHighWave 10 23"), 1);
  EXPECT_EQ(save.Count("RecordMatchStats defeat"), 1);
  EXPECT_EQ(scene->crystalsAwarded, 16);
  EXPECT_EQ(scene->state, GameState::Defeat);
}

}  // namespace
}  // namespace lq::gameplay
