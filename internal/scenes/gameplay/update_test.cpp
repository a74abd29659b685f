#include "internal/scenes/gameplay/update.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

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

TEST_F(PlayingTickTest, AVictoryAwardsStarsByTheLivesLeft) {
  struct Case {
    std::int64_t lives, stars;
  };
  for (const Case c : {Case{20, 3}, Case{18, 2}, Case{17, 1}}) {
    SetUp();
    save.calls.clear();
    OneWaveOfOne();
    scene->waveMgr.number = 1;  // the only wave is out and its enemy gone
    scene->lives = c.lives;
    for (int i = 0; i < 3; ++i) scene->updatePlaying(kTick);
    char row[32];
    std::snprintf(row, sizeof row, "SetStarRating 1 %lld", static_cast<long long>(c.stars));
    EXPECT_EQ(save.Count(row), 1) << c.lives;
    EXPECT_EQ(save.Count("SetStarRating"), 1) << c.lives;
    EXPECT_EQ(scene->starsAwarded, c.stars) << c.lives;
  }
}

// Speed 10 is one simulation step ten ticks long, not ten short ones: a step
// passes at most one route point, so ten passes would carry the walker past
// the closely spaced points that one pass stops at.
TEST_F(PlayingTickTest, GameSpeedIndexSixRunsOneEnemyPassOfASixthOfASecond) {
  unsetenv("LANTERNQUILL_DEBUG_GAME_SPEEDS");
  EXPECT_FALSE(scene->setGameSpeedIndex(6));
  setenv("LANTERNQUILL_DEBUG_GAME_SPEEDS", "1", 1);
  const bool allowed = scene->setGameSpeedIndex(6);
  unsetenv("LANTERNQUILL_DEBUG_GAME_SPEEDS");
  ASSERT_TRUE(allowed);
  ASSERT_EQ(scene->gameSpeed, 10);

  scene->paths = {{{0, 100}, {102, 100}, {104, 100}, {106, 100}, {1000, 100}}};
  Enemy* e = Spawn("basic", 100);  // 80 a second: 13.3 in a sixth of a second
  const std::uint32_t before = scene->replayTick;
  scene->updatePlaying(kTick);
  EXPECT_EQ(scene->replayTick, before + 1);
  EXPECT_DOUBLE_EQ(scene->lastSimDt, 1.0 / 6);
  EXPECT_EQ(e->PathIndex, 1);
  EXPECT_EQ(e->Pos.X, 102);
}

// A boss's death plays its 2.4 s sequence with the tick counter held, then
// owes 0.18 s of freeze: 11 ticks that count but move nothing.
TEST_F(PlayingTickTest, ABossDeathFreezesTheFieldForElevenCountedTicks) {
  Enemy* bystander = Spawn("basic", 100);
  Enemy* b = Spawn("boss_titanx", 500);
  scene->boss.active = b;
  b->Dead = true;
  scene->updatePlaying(kTick);  // the pass retires the boss
  ASSERT_TRUE(scene->boss.deathActive);
  EXPECT_DOUBLE_EQ(scene->hitstopTimer, 0.18);
  const std::uint32_t deathTick = scene->replayTick;
  int sequenceTicks = 0;
  while (scene->boss.deathActive && sequenceTicks < 1000) {
    scene->updatePlaying(kTick);
    ++sequenceTicks;
  }
  // 2.4 s at 1/60 a tick; the double residue after 144 costs one more.
  EXPECT_EQ(sequenceTicks, 145);
  EXPECT_EQ(scene->replayTick, deathTick);

  const double x = bystander->Pos.X;
  for (int i = 1; i <= 11; ++i) {
    scene->updatePlaying(kTick);
    EXPECT_EQ(scene->replayTick, deathTick + static_cast<std::uint32_t>(i));
    EXPECT_EQ(scene->lastSimDt, 0) << "frozen tick " << i;
    EXPECT_EQ(bystander->Pos.X, x) << "frozen tick " << i;
  }
  scene->updatePlaying(kTick);
  EXPECT_DOUBLE_EQ(scene->lastSimDt, kTick);
  EXPECT_GT(bystander->Pos.X, x);
}

}  // namespace
}  // namespace lq::gameplay
