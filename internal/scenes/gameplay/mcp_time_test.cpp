// The automation's clock on a real campaign stage: freezing holds the
// simulation, stepping runs exact ticks and says so, and the conditional
// advance stops where its condition first holds.
#include <gtest/gtest.h>

#include "internal/scenes/gameplay/scene_test_util.h"

namespace lq::gameplay {
namespace {

class AutomationClock : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { data::Init(); }
  void SetUp() override {
    scene = std::make_unique<Scene>();
    scene->SetLevel(1);
    scene->mcpForcedSeed = 41;
    scene->OnEnter();
  }
  void TearDown() override { scene->OnExit(); }
  std::unique_ptr<Scene> scene;
};

TEST_F(AutomationClock, FrozenTheFrameUpdateAdvancesNothing) {
  EXPECT_EQ(scene->MCPSetFrozen(true), "simulation frozen — rendering continues; advance with step_ticks / advance_until");
  for (int i = 0; i < 120; ++i) scene->Update();
  EXPECT_EQ(scene->replayTick, 0u);
  EXPECT_EQ(scene->time, 0);
  EXPECT_EQ(scene->MCPSetFrozen(false), "simulation resumed (realtime)");
  scene->Update();
  EXPECT_EQ(scene->replayTick, 1u);
}

TEST_F(AutomationClock, AHoldEndsWithTheStageUnlessTheNextEntryAsksForIt) {
  scene->MCPSetFrozen(true);
  scene->OnExit();
  scene->OnEnter();
  EXPECT_FALSE(scene->mcpFrozen) << "a freeze from the last stage holds the new one";
  scene->Update();
  EXPECT_EQ(scene->replayTick, 1u);

  scene->mcpStartFrozenPending = true;
  scene->OnExit();
  scene->OnEnter();
  EXPECT_TRUE(scene->mcpFrozen);
  EXPECT_FALSE(scene->mcpStartFrozenPending) << "the request serves one entry";
  scene->Update();
  EXPECT_EQ(scene->replayTick, 0u);
}

TEST_F(AutomationClock, StepTicksRunsExactTicksAndCutsLongRequests) {
  scene->MCPSetFrozen(true);
  auto first = scene->MCPStep(600);
  ASSERT_TRUE(first.has_value());
  EXPECT_TRUE(first->starts_with("advanced 600 ticks (10.0s game time) — state=playing wave=")) << *first;
  EXPECT_NE(first->find(" tick=600 speed=1.0x"), std::string::npos) << *first;
  EXPECT_EQ(scene->replayTick, 600u);
  EXPECT_FALSE(scene->mcpStepping);

  auto cut = scene->MCPStep(20000);
  ASSERT_TRUE(cut.has_value());
  EXPECT_TRUE(cut->starts_with("advanced 10800 ticks (180.0s game time) — ")) << *cut;

  for (std::int64_t bad : {0, -3}) {
    auto refused = scene->MCPStep(bad);
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().Text(), "ticks must be >= 1");
  }
}

TEST_F(AutomationClock, AdvanceUntilStopsOnTheTickThatMeetsItsCondition) {
  scene->MCPSetFrozen(true);
  auto wave = scene->MCPAdvanceUntil("wave_number_change", 0);
  ASSERT_TRUE(wave.has_value());
  EXPECT_EQ(scene->waveMgr.number, 1);
  // The 3 s countdown from entry; the answer counts the tick that met it.
  EXPECT_TRUE(wave->starts_with(fmt::format("condition met after {} ticks (3.0s game time) waiting for "
                                            "\"wave_number_change\" — ",
                                            scene->replayTick)))
      << *wave;

  auto capped = scene->MCPAdvanceUntil("lives_lost", 30);
  ASSERT_TRUE(capped.has_value());
  EXPECT_TRUE(capped->starts_with("max_ticks reached after 30 ticks (0.5s game time) waiting for \"lives_lost\"")) << *capped;

  auto unknown = scene->MCPAdvanceUntil("Victory_or_defeat", 0);
  ASSERT_FALSE(unknown.has_value());
  EXPECT_EQ(unknown.error().Text(),
            "unknown condition \"Victory_or_defeat\" (want wave_complete, enemies_cleared, victory_or_defeat, "
            "lives_lost, wave_number_change, or overlay_blocking)");
}

TEST_F(AutomationClock, AnEncounterAlreadyOverIsNotStepped) {
  scene->state = GameState::Victory;
  auto done = scene->MCPAdvanceUntil("victory_or_defeat", 100);
  ASSERT_TRUE(done.has_value());
  EXPECT_TRUE(done->starts_with("condition \"victory_or_defeat\" already satisfied — state=victory ")) << *done;
  EXPECT_EQ(scene->replayTick, 0u);
}

TEST_F(AutomationClock, APausedEncounterOnlyAdvancesItsClock) {
  ASSERT_TRUE(scene->MCPSetPaused(true).has_value());
  ASSERT_TRUE(scene->MCPStep(60).has_value());
  EXPECT_EQ(scene->replayTick, 0u);
  EXPECT_NEAR(scene->time, 1.0, 1e-9);
  EXPECT_EQ(*scene->MCPSetPaused(true), "already paused (game state)");
  EXPECT_EQ(*scene->MCPSetPaused(false), "resumed to \"playing\"");
  EXPECT_EQ(*scene->MCPSetPaused(false), "already resumed in \"playing\"");
}

TEST_F(AutomationClock, ANetworkedMatchRefusesEveryActingOperation) {
  struct openConnection : MatchConnection {
    void Close() override {}
    void SendAction(const Action&) override {}
  } conn;
  scene->mp.conn = &conn;
  const std::string guard =
      "MCP control is disabled in networked multiplayer (injected actions would desync the shared sim)";
  EXPECT_EQ(scene->MCPStep(1).error().Text(), guard);
  EXPECT_EQ(scene->MCPAdvanceUntil("lives_lost", 1).error().Text(), guard);
  EXPECT_EQ(scene->MCPStartWave().error().Text(), guard);
  EXPECT_EQ(scene->MCPSetGameSpeed(1).error().Text(), guard);
  EXPECT_EQ(scene->MCPResolveBlocker("endscreen", "").error().Text(), guard);
  EXPECT_EQ(scene->replayTick, 0u);
  // Freezing is presentation: it works in any encounter.
  EXPECT_EQ(scene->MCPSetFrozen(true), "simulation frozen — rendering continues; advance with step_ticks / advance_until");
  scene->mp.conn = nullptr;
}

}  // namespace
}  // namespace lq::gameplay
