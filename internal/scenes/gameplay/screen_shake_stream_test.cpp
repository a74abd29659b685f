// Whether the picture shakes is each player's comfort setting, so it must
// never change the match: a shaking and a calm player's encounters draw the
// same simulation stream, through play and through a boss's death sequence.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "internal/scenes/gameplay/scene_test_util.h"

namespace lq::gameplay {
namespace {

class ComfortSettings final : public testing::RecordingSaveManager {
 public:
  bool shake = true;
  bool IsScreenShake() override { return shake; }
};

struct Outcome {
  std::string digest;
  std::array<double, 100> nextDraws{};
  double largestOffset = 0;
  bool shakeRanThroughBossDeath = false;
};

Outcome play(bool shakeOn) {
  ComfortSettings save;  // outlives the scene, whose exit flushes it
  save.shake = shakeOn;
  auto scene = std::make_unique<Scene>();
  scene->SetSaveManager(&save);
  scene->SetLevel(2);
  scene->mcpForcedSeed = 0xfeed;
  scene->mcpSkipBriefing = true;
  scene->OnEnter();
  Outcome out;
  for (int tick = 0; tick < 900; ++tick) {
    if (tick % 45 == 0) scene->triggerScreenShake(12, 0.5);
    if (tick == 400) {
      // A boss has just died: its sequence holds the simulation for a second.
      scene->triggerScreenShake(10, 0.4);
      scene->boss.deathActive = true;
      scene->boss.deathTimer = 1.0;
    }
    const double timerBefore = scene->shake.Timer;
    scene->Update();
    if (tick == 401 && scene->boss.deathActive) {
      out.shakeRanThroughBossDeath = scene->shake.Timer < timerBefore;
    }
    out.largestOffset = std::max(out.largestOffset, std::abs(scene->ScreenShakeOffset().first));
  }
  EXPECT_EQ(scene->state, GameState::Playing);
  EXPECT_GT(scene->enemiesKilled + static_cast<std::int64_t>(scene->enemies.size()), 0);
  out.digest = scene->MCPStateDigest();
  for (double& d : out.nextDraws) d = scene->randFloat();
  scene->OnExit();
  return out;
}

TEST(ScreenShakeStream, ShakingAndCalmPlayersDrawTheSameSimulation) {
  data::Init();
  const Outcome shaking = play(true);
  const Outcome calm = play(false);
  EXPECT_GT(shaking.largestOffset, 1.0);
  EXPECT_TRUE(shaking.shakeRanThroughBossDeath);
  EXPECT_EQ(calm.largestOffset, 0.0);
  EXPECT_EQ(shaking.digest, calm.digest);
  EXPECT_EQ(shaking.nextDraws, calm.nextDraws);
}

}  // namespace
}  // namespace lq::gameplay
