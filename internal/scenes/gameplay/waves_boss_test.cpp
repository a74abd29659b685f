// A campaign boss arrives with a jolt and ZAVO's introduction once its banner
// has gone, and falls with her defeat line once its death sequence is over.
#include <gtest/gtest.h>

#include "internal/scenes/gameplay/scene_test_util.h"

namespace lq::gameplay {
namespace {

using testing::SceneTest;

constexpr double kTick = 1.0 / 60;

class BossLinesTest : public SceneTest {
 protected:
  // One wave of one boss, its countdown run out; ticks until the boss's
  // entrance has begun.
  void ReleaseBoss(GameMode mode) {
    scene->gameMode = mode;
    data::WaveDef w;
    w.Number = 1;
    w.Spawns = {{.EnemyID = "boss_helix7", .Count = 1, .Delay = 0, .StartAt = 0}};
    scene->waves = {w};
    scene->waveMgr.cooldown = 0;
    for (int i = 0; i < 10 && !scene->boss.entranceActive; ++i) scene->updatePlaying(kTick);
    ASSERT_TRUE(scene->boss.entranceActive);
  }
  void TickWhile(const bool& flag) {
    for (int i = 0; i < 1000 && flag; ++i) scene->updatePlaying(kTick);
    ASSERT_FALSE(flag);
  }
};

TEST_F(BossLinesTest, TheCampaignIntroducesTheBossAfterItsBannerAndMarksItsDefeat) {
  ReleaseBoss(GameMode::Normal);
  EXPECT_EQ(scene->shake.Magnitude, 8);
  EXPECT_DOUBLE_EQ(scene->shake.Duration, 0.4);
  EXPECT_FALSE(scene->comms.active);  // held while the banner shows

  TickWhile(scene->boss.entranceActive);
  ASSERT_EQ(scene->enemies.size(), 1u);
  EXPECT_EQ(scene->boss.active, scene->enemies[0]);
  EXPECT_TRUE(scene->comms.active);
  EXPECT_EQ(scene->comms.id, "boss_intro_helix7");
  EXPECT_EQ(scene->comms.emotion, data::GetBossIntro("boss_helix7")->Emotion);

  scene->enemies[0]->Dead = true;
  scene->updatePlaying(kTick);  // the pass retires the boss: its sequence starts
  ASSERT_TRUE(scene->boss.deathActive);
  EXPECT_EQ(scene->comms.id, "boss_intro_helix7");  // the defeat waits for the sequence
  TickWhile(scene->boss.deathActive);
  EXPECT_TRUE(scene->comms.active);
  EXPECT_EQ(scene->comms.id, "boss_defeat_helix7");
  EXPECT_EQ(scene->comms.pending, nullptr);
}

TEST_F(BossLinesTest, OutsideTheCampaignTheBossComesAndGoesWithoutALine) {
  ReleaseBoss(GameMode::Gauntlet);
  EXPECT_EQ(scene->shake.Magnitude, 8);
  TickWhile(scene->boss.entranceActive);
  ASSERT_EQ(scene->enemies.size(), 1u);
  EXPECT_FALSE(scene->comms.active);

  scene->enemies[0]->Dead = true;
  scene->updatePlaying(kTick);
  TickWhile(scene->boss.deathActive);
  EXPECT_FALSE(scene->comms.active);
}

}  // namespace
}  // namespace lq::gameplay
