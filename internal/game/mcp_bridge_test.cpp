#include "internal/game/mcp_bridge.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/gamepad.h"

namespace lq::game {
namespace {

using namespace std::chrono_literals;

class FakeHost : public MCPHost {
 public:
  SceneID current = SceneMainMenu;
  bool transitioning = false;
  Scene* gameplay = nullptr;
  Scene* hub = nullptr;
  SceneID CurrentSceneID() const override { return current; }
  bool SceneTransitioning() const override { return transitioning; }
  Scene* RegisteredScene(SceneID id) const override {
    return id == SceneGameplay ? gameplay : id == SceneStageSelect ? hub : nullptr;
  }
  void RequestScene(SceneID id) override { requested.push_back(id); }
  std::vector<SceneID> requested;
  std::pair<double, double> LogicalScreenSize() const override { return {1920, 1080}; }
  std::pair<int64_t, int64_t> FrameSize() const override { return {0, 0}; }
};

// Stands in for the game thread: pumps the bridge every millisecond while
// running.
class GameThread {
 public:
  explicit GameThread(MCPBridge& bridge)
      : thread_([&bridge](std::stop_token stop) {
          while (!stop.stop_requested()) {
            bridge.pump();
            std::this_thread::sleep_for(1ms);
          }
        }) {}

 private:
  std::jthread thread_;
};

class PlainScene : public Scene {
 public:
  void Draw(engine::Image*) override {}
  void OnEnter() override {}
  void OnExit() override {}
  base::Status Update() override { return {}; }
};

// Answers every operation with the call it received, so a test sees exactly
// what the bridge handed over.
class SteppableScene : public PlainScene, public mcpGameplayScene {
 public:
  base::Result<std::string> MCPActivateARIA(int64_t slot) override { return fmt::format("MCPActivateARIA({})", slot); }
  base::Result<std::string> MCPActivateReprise() override { return std::string("MCPActivateReprise()"); }
  base::Result<std::string> MCPActivateUltimate(uint32_t id) override { return fmt::format("MCPActivateUltimate({})", id); }
  base::Result<std::string> MCPAdvanceUntil(std::string_view c, int64_t m) override { return fmt::format("MCPAdvanceUntil({}, {})", c, m); }
  base::Result<std::string> MCPAriaTarget(double x, double y) override { return fmt::format("MCPAriaTarget({}, {})", x, y); }
  base::Result<std::string> MCPCycleTowerMode(uint32_t id) override { return fmt::format("MCPCycleTowerMode({})", id); }
  base::Result<std::string> MCPPlaceTower(std::string_view id, double x, double y) override { return fmt::format("MCPPlaceTower({}, {}, {})", id, x, y); }
  base::Result<std::string> MCPPrepareLevel(int64_t level, std::string_view mode, int64_t seed, int64_t currency,
                                            int64_t lives, int64_t wave, int64_t tier, bool skip, bool record,
                                            bool frozen) override {
    if (level == 0) return base::Fail("level must be 1-15, got 0");
    return fmt::format("MCPPrepareLevel({}, {}, {}, {}, {}, {}, {}, {}, {}, {})", level, mode, seed, currency, lives,
                       wave, tier, skip, record, frozen);
  }
  base::Result<std::string> MCPPressContinue() override { return std::string("MCPPressContinue()"); }
  base::Result<std::string> MCPResolveBlocker(std::string_view id, std::string_view c) override { return fmt::format("MCPResolveBlocker({}, {})", id, c); }
  base::Result<std::string> MCPSellTower(uint32_t id) override { return fmt::format("MCPSellTower({})", id); }
  base::Result<std::string> MCPSetGameSpeed(int64_t i) override { return fmt::format("MCPSetGameSpeed({})", i); }
  base::Result<std::string> MCPSetPaused(bool p) override { return fmt::format("MCPSetPaused({})", p); }
  base::Result<std::string> MCPSetTargeting(uint32_t id, std::string_view m, int64_t f) override { return fmt::format("MCPSetTargeting({}, {}, {})", id, m, f); }
  base::Result<std::string> MCPShowTransmission(std::string_view id, std::string_view t) override { return fmt::format("MCPShowTransmission({}, {})", id, t); }
  base::Result<std::string> MCPStartWave() override { return std::string("MCPStartWave()"); }
  base::Result<std::string> MCPUndoTower() override { return std::string("MCPUndoTower()"); }
  base::Result<std::string> MCPUpgradeTower(uint32_t id) override { return fmt::format("MCPUpgradeTower({})", id); }
  std::string MCPSetCaptureMode(bool e) override { return fmt::format("MCPSetCaptureMode({})", e); }
  std::string MCPSetCleanCapture(bool e) override { return fmt::format("MCPSetCleanCapture({})", e); }
  std::string MCPSetFrozen(bool f) override { return fmt::format("MCPSetFrozen({})", f); }
  std::string MCPStateDigest() override { return "0123abcd"; }
  std::string MCPStateDigestRows() override { return "t0 c0 l0 s0 w0 st0 e0 p0 tw0;\nE0:0;\n"; }
  std::string MCPStateJSON(bool, int64_t) override { return R"({"scene":"gameplay"})"; }
  base::Result<std::string> MCPStep(int64_t ticks) override { return "advanced " + std::to_string(ticks); }
};

TEST(MCPBridge, SceneResolutionRefusesOutsideGameplay) {
  FakeHost host;
  MCPBridge bridge(host);
  GameThread loop(bridge);
  auto r = bridge.StepTicks({}, 600);
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().Text(),
            "not in the gameplay scene (current: main_menu) — use load_level or exec_console to enter one");

  host.current = SceneGameplay;
  EXPECT_EQ(bridge.StepTicks({}, 1).error().Text(), "gameplay scene not registered");
  PlainScene plain;
  host.gameplay = &plain;
  EXPECT_EQ(bridge.StepTicks({}, 1).error().Text(), "gameplay scene does not implement the MCP host surface");
  SteppableScene steppable;
  host.gameplay = &steppable;
  host.transitioning = true;
  EXPECT_EQ(bridge.StepTicks({}, 1).error().Text(), "scene transition in progress — retry shortly");
  host.transitioning = false;
  EXPECT_EQ(*bridge.StepTicks({}, 7), "advanced 7");
}

TEST(MCPBridge, GameplayOperationsReachTheSceneUnchanged) {
  FakeHost host;
  MCPBridge bridge(host);
  GameThread loop(bridge);
  SteppableScene scene;
  host.gameplay = &scene;
  host.current = SceneGameplay;
  const std::pair<base::Result<std::string>, std::string> cases[] = {
      {bridge.PlaceTower({}, "pulse", 0.5, 612), "MCPPlaceTower(pulse, 0.5, 612)"},
      {bridge.UpgradeTower({}, 4), "MCPUpgradeTower(4)"},
      {bridge.SellTower({}, 4294967295u), "MCPSellTower(4294967295)"},
      {bridge.UndoTower({}), "MCPUndoTower()"},
      {bridge.CycleTowerMode({}, 2), "MCPCycleTowerMode(2)"},
      {bridge.SetTargeting({}, 3, "Closest", 2), "MCPSetTargeting(3, Closest, 2)"},
      {bridge.ActivateUltimate({}, 9), "MCPActivateUltimate(9)"},
      {bridge.StartWave({}), "MCPStartWave()"},
      {bridge.SetGameSpeed({}, 4), "MCPSetGameSpeed(4)"},
      {bridge.SetPaused({}, true), "MCPSetPaused(true)"},
      {bridge.PressContinue({}), "MCPPressContinue()"},
      {bridge.ActivateARIA({}, 1), "MCPActivateARIA(1)"},
      {bridge.AriaTarget({}, 480, 540), "MCPAriaTarget(480, 540)"},
      {bridge.ActivateReprise({}), "MCPActivateReprise()"},
      {bridge.ShowTransmission({}, "reprise_brace", ""), "MCPShowTransmission(reprise_brace, )"},
      {bridge.SetTimeMode({}, true), "MCPSetFrozen(true)"},
      {bridge.SetCleanCapture({}, false), "MCPSetCleanCapture(false)"},
      {bridge.SetCaptureMode({}, true), "MCPSetCaptureMode(true)"},
      {bridge.AdvanceUntil({}, "lives_lost", 0), "MCPAdvanceUntil(lives_lost, 0)"},
      {bridge.ResolveBlocker({}, "endscreen", "1"), "MCPResolveBlocker(endscreen, 1)"},
  };
  for (const auto& [got, want] : cases) {
    ASSERT_TRUE(got.has_value()) << want;
    EXPECT_EQ(*got, want);
  }
  // The digest answers from the registered scene in any scene, for
  // comparing runs; without one it says why in its own form.
  host.current = SceneStageSelect;
  EXPECT_EQ(*bridge.StateDigest({}), R"({"digest":"0123abcd","canonical_floats":true})");
  EXPECT_EQ(*bridge.StateDigestRows({}), "t0 c0 l0 s0 w0 st0 e0 p0 tw0;\nE0:0;\n");
  EXPECT_EQ(bridge.SellTower({}, 1).error().Text(),
            "not in the gameplay scene (current: stage_select) — use load_level or exec_console to enter one");
  host.gameplay = nullptr;
  EXPECT_EQ(*bridge.StateDigest({}), R"({"error":"gameplay scene not registered"})");
  EXPECT_EQ(*bridge.StateDigestRows({}), "error: gameplay scene not registered");
}

TEST(MCPBridge, StateAndUIOutsideGameplay) {
  FakeHost host;
  MCPBridge bridge(host);
  GameThread loop(bridge);
  EXPECT_EQ(*bridge.StateJSON({}, false, 50),
            R"({"scene":"main_menu","transitioning":false,"note":"gameplay state is available once a level is loaded )"
            R"((load_level / exec_console); menus are driven with click/press_key + screenshots"})");
  auto ui = bridge.UIState({});
  ASSERT_TRUE(ui.has_value());
  EXPECT_NE(ui->find(R"("scene":"main_menu")"), std::string::npos) << *ui;
  EXPECT_NE(ui->find("scene exposes no UI items yet; drive with screenshot + click/press_key"), std::string::npos);
}

// From any scene: the registered gameplay scene stages the level, then the
// switch to it is asked for; a refusal switches nothing.
TEST(MCPBridge, LoadLevelStagesTheGameplaySceneThenSwitchesToIt) {
  FakeHost host;
  MCPBridge bridge(host);
  GameThread loop(bridge);
  host.current = SceneStageSelect;
  EXPECT_EQ(bridge.LoadLevel({}, 3, "maze", 9, 0, -1, 4, 2, true, false, true).error().Text(),
            "gameplay scene not registered");
  PlainScene plain;
  host.gameplay = &plain;
  EXPECT_EQ(bridge.LoadLevel({}, 3, "", 0, -1, -1, 0, 1, true, false, false).error().Text(),
            "gameplay scene does not implement the MCP host surface");
  EXPECT_TRUE(host.requested.empty());
  SteppableScene scene;
  host.gameplay = &scene;
  EXPECT_EQ(bridge.LoadLevel({}, 0, "", 0, -1, -1, 0, 1, true, false, false).error().Text(),
            "level must be 1-15, got 0");
  EXPECT_TRUE(host.requested.empty());
  host.transitioning = true;  // staging does not wait for a switch in progress
  EXPECT_EQ(*bridge.LoadLevel({}, 3, "maze", 9, 0, -1, 4, 2, true, false, true),
            "MCPPrepareLevel(3, maze, 9, 0, -1, 4, 2, true, false, true)");
  EXPECT_EQ(host.requested, std::vector<SceneID>{SceneGameplay});
}

// A hub that reports what it shows.
class ReportingHub : public PlainScene, public mcpHubReporter {
 public:
  std::string_view MCPHubJSON() override { return R"({"view":"CAMPAIGN","stage":{"id":1}})"; }
};

TEST(MCPBridge, TheHubAddsItsSectionToTheStateNote) {
  FakeHost host;
  ReportingHub hub;
  host.hub = &hub;
  host.current = SceneStageSelect;
  host.transitioning = true;
  MCPBridge bridge(host);
  GameThread loop(bridge);
  EXPECT_EQ(*bridge.StateJSON({}, false, 50),
            R"({"scene":"stage_select","transitioning":true,"note":"gameplay state is available once a level is )"
            R"(loaded (load_level / exec_console); menus are driven with click/press_key + screenshots",)"
            R"("hub":{"view":"CAMPAIGN","stage":{"id":1}}})");
  // Any other scene keeps the plain note.
  host.current = SceneProfileSelect;
  EXPECT_EQ(bridge.StateJSON({}, false, 50)->find("hub"), std::string::npos);
}

// A scene that lists its items and leaves its name to the bridge; it also
// claims a transition, which only the application object may tell.
class ListingScene : public PlainScene, public mcpUIProvider {
 public:
  lq::game::MCPUIState MCPUIState() override {
    lq::game::MCPUIState s;
    s.view = "CAMPAIGN";
    s.focus = "START";
    s.items = {NormalizedUIItem("START", "button", 960, 540, 192, 108, true),
               NormalizedUIItem("BACK", "", 0, 0, 96, 54, false)};
    s.transitioning = true;
    return s;
  }
};

TEST(MCPBridge, UIStateNamesTheSceneItsItemsAndItsHint) {
  FakeHost host;
  MCPBridge bridge(host);
  GameThread loop(bridge);
  PlainScene plain;
  ListingScene listing;
  const std::string listed =
      R"({"scene":"stage_select","view":"CAMPAIGN","focus":"START","items":[{"label":"START","kind":"button",)"
      R"("x":0.5,"y":0.5,"w":0.1,"h":0.1,"focused":true},{"label":"BACK","x":0,"y":0,"w":0.05,"h":0.05}])";
  struct Case {
    SceneID current;
    Scene* gameplay;
    Scene* hub;
    bool transitioning;
    std::string want;
  };
  const Case cases[] = {
      {SceneGameplay, &plain, nullptr, false,
       R"({"scene":"gameplay","hint":"gameplay: use get_state for structured state and the action tools for input"})"},
      {SceneGameplay, nullptr, nullptr, true,
       R"({"scene":"gameplay","hint":"gameplay: use get_state for structured state and the action tools for input",)"
       R"("transitioning":true})"},
      {SceneCredits, nullptr, nullptr, false,
       R"({"scene":"credits","hint":"scene exposes no UI items yet; drive with screenshot + click/press_key"})"},
      {42, nullptr, nullptr, false,
       R"({"scene":"scene_42","hint":"scene exposes no UI items yet; drive with screenshot + click/press_key"})"},
      {SceneStageSelect, nullptr, &listing, false, listed + "}"},
      {SceneStageSelect, nullptr, &listing, true, listed + R"(,"transitioning":true})"},
  };
  for (const auto& c : cases) {
    host.current = c.current;
    host.gameplay = c.gameplay;
    host.hub = c.hub;
    host.transitioning = c.transitioning;
    EXPECT_EQ(*bridge.UIState({}), c.want);
  }
}

// The state report is given in any scene and during a switch: the gameplay
// scene's own document, or why there is none.
TEST(MCPBridge, StateJSONInTheGameplaySceneAndWithoutIt) {
  FakeHost host;
  MCPBridge bridge(host);
  GameThread loop(bridge);
  host.current = SceneGameplay;
  EXPECT_EQ(*bridge.StateJSON({}, true, 7), R"({"scene":"gameplay","error":"gameplay scene not registered"})");
  PlainScene plain;
  host.gameplay = &plain;
  EXPECT_EQ(*bridge.StateJSON({}, true, 7),
            R"({"scene":"gameplay","error":"gameplay scene does not implement the MCP host surface"})");
  SteppableScene scene;
  host.gameplay = &scene;
  host.transitioning = true;
  EXPECT_EQ(*bridge.StateJSON({}, true, 7), R"({"scene":"gameplay"})");
}

TEST(MCPBridge, AHeldPumpTimesOutButTheJobRunsLater) {
  FakeHost host;
  MCPBridge bridge(host, 100ms, 100ms);
  std::atomic<bool> ran{false};
  auto r = bridge.runOnLoop({}, [&] { ran = true; });
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().Text(), "game loop did not finish the command in time: context deadline exceeded");
  EXPECT_FALSE(ran);
  bridge.pump();
  EXPECT_TRUE(ran);
}

// A caller that gives up while its job waits is told so; the job still runs
// when the game thread comes round.
TEST(MCPBridge, ACancelledWaitLeavesTheJobToRun) {
  FakeHost host;
  MCPBridge bridge(host);
  std::stop_source request;
  std::atomic<bool> ran{false};
  std::jthread hangUp([&] {
    std::this_thread::sleep_for(50ms);
    request.request_stop();
  });
  auto r = bridge.runOnLoop(request.get_token(), [&] { ran = true; });
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().Text(), "game loop did not finish the command in time: context canceled");
  EXPECT_FALSE(ran);
  bridge.pump();
  EXPECT_TRUE(ran);
}

TEST(MCPBridge, AFullQueueRefusesTheNextCall) {
  FakeHost host;
  MCPBridge bridge(host, 50ms, 50ms);
  std::vector<std::jthread> callers;
  for (std::size_t i = 0; i < MCPBridge::kQueueCapacity; ++i) {
    callers.emplace_back([&] { (void)bridge.runOnLoop({}, [] {}); });
  }
  for (auto& c : callers) c.join();  // all 64 are queued and timed out waiting
  auto r = bridge.runOnLoop({}, [] {});
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().Text(), "game loop is not accepting commands (is the game running?): context deadline exceeded");
}

TEST(MCPBridge, InputNamesAndPositions) {
  FakeHost host;
  MCPBridge bridge(host);
  GameThread loop(bridge);
  EXPECT_EQ(*bridge.Click({}, 0.25, 0.75, ""),
            "clicked (480, 810) [0.250, 0.750 of screen] — consumed on the next tick; screenshot or get_state to "
            "observe the result");
  EXPECT_EQ(bridge.Click({}, 1.5, 0.5, "").error().Text(),
            "coordinates must be normalized 0-1 fractions of the screen (measure from a screenshot: px/width, "
            "py/height); got (1.500, 0.500)");
  EXPECT_EQ(bridge.Click({}, 0.5, 0.5, "Back").error().Text(), "button must be left, right, or middle; got \"Back\"");
  EXPECT_EQ(*bridge.PressKey({}, " Q "), "pressed \" Q \" — consumed on the next tick");
  EXPECT_EQ(*bridge.KeyDown({}, "f12"), "key \"f12\" down — held until key_up");
  EXPECT_EQ(bridge.PressKey({}, "f13").error().Text(),
            "unknown key \"f13\" (letters, digits, f1-f12, enter, escape, space, tab, arrows, shift/ctrl/alt/meta, "
            "backquote, ...)");
  EXPECT_EQ(bridge.TypeText({}, std::string(257, 'x')).error().Text(), "text too long (257 bytes, max 256)");
  EXPECT_EQ(bridge.TypeText({}, "").error().Text(), "text must be non-empty");
  EXPECT_EQ(*bridge.MoveCursor({}, 0.5, 0.5, 0),
            "cursor pinned at (960, 540) for 30 ticks (0.5s) — screenshot during the hold to see hover states");
  EXPECT_TRUE(bridge.GamepadInput({}, "trigger", 1).error().Text().starts_with("unknown control \"trigger\" — buttons:"));
}

// The name, range and length rules at their edges: what each call answers,
// as the agent reads it.
TEST(MCPBridge, InputRulesAtTheirEdges) {
  FakeHost host;
  MCPBridge bridge(host);
  GameThread loop(bridge);
  const std::string unknownKey =
      " (letters, digits, f1-f12, enter, escape, space, tab, arrows, shift/ctrl/alt/meta, backquote, ...)";
  const std::string badPoint =
      "coordinates must be normalized 0-1 fractions of the screen (measure from a screenshot: px/width, py/height); ";
  const std::string e = "\xc3\xa9";  // two bytes, one character
  struct Case {
    base::Result<std::string> got;
    std::string want;
  };
  const Case cases[] = {
      {bridge.PressKey({}, " ESC "), "pressed \" ESC \" — consumed on the next tick"},
      {bridge.PressKey({}, "Escape"), "pressed \"Escape\" — consumed on the next tick"},
      {bridge.PressKey({}, "f"), "pressed \"f\" — consumed on the next tick"},
      {bridge.KeyUp({}, "F12"), "key \"F12\" released"},
      {bridge.PressKey({}, "f0"), "unknown key \"f0\"" + unknownKey},
      {bridge.PressKey({}, "f123"), "unknown key \"f123\"" + unknownKey},
      {bridge.PressKey({}, ""), "unknown key \"\"" + unknownKey},
      {bridge.PressKey({}, "kp0"), "unknown key \"kp0\"" + unknownKey},
      {bridge.MouseDown({}, 0, 1, ""), "mouse  down at [0.000, 1.000] — held until mouse_up; use move_cursor to drag"},
      {bridge.MouseUp({}, "RIGHT"), "mouse RIGHT released"},
      {bridge.MouseUp({}, " left"), "button must be left, right, or middle; got \" left\""},
      {bridge.Click({}, 1, 0, "middle"),
       "clicked (1920, 0) [1.000, 0.000 of screen] — consumed on the next tick; screenshot or get_state to observe the "
       "result"},
      {bridge.Click({}, 1.0001, 0.5, ""), badPoint + "got (1.000, 0.500)"},
      {bridge.Scroll({}, 0.5, -0.01, 0, 3), badPoint + "got (0.500, -0.010)"},
      {bridge.Scroll({}, 0.5, 0.5, 0, -2), "scrolled (0.0, -2.0) at [0.500, 0.500] — positive dy scrolls up/away"},
      {bridge.MoveCursor({}, 0.25, 0.5, -5),
       "cursor pinned at (480, 540) for 30 ticks (0.5s) — screenshot during the hold to see hover states"},
      {bridge.MoveCursor({}, 0.25, 0.5, 601),
       "cursor pinned at (480, 540) for 600 ticks (10.0s) — screenshot during the hold to see hover states"},
      {bridge.TypeText({}, std::string(256, 'a')),
       "typed \"" + std::string(256, 'a') + "\" into the rune stream — focused text fields consume it next tick"},
      {bridge.TypeText({},
                       [&] {
                         std::string t;
                         for (int i = 0; i < 129; ++i) t += e;
                         return t;
                       }()),
       "text too long (258 bytes, max 256)"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got ? *c.got : c.got.error().Text(), c.want);
}

// The virtual pad comes into being on first use and keeps what was set:
// either name of the back button sets it, an axis is clamped by the engine
// while the answer shows the value as given, and a light touch is no press.
TEST(MCPBridge, TheVirtualGamepadKeepsItsValues) {
  FakeHost host;
  MCPBridge bridge(host);
  GameThread loop(bridge);
  auto select = bridge.GamepadInput({}, " BACK ", 1);
  ASSERT_TRUE(select.has_value()) << select.error().Text();
  int64_t id = -1;
  ASSERT_EQ(std::sscanf(select->c_str(), "virtual gamepad %ld:", &id), 1) << *select;
  EXPECT_EQ(*select, fmt::format("virtual gamepad {}: back = 1.00 (values above ~0.12 read as pressed; set 0 to "
                                 "release)",
                                 id));
  EXPECT_TRUE(engine::IsStandardGamepadButtonPressed(id, engine::StandardGamepadButtonCenterLeft));
  EXPECT_EQ(*bridge.GamepadInput({}, "select", 0), fmt::format("virtual gamepad {}: select = 0.00 (values above ~0.12 "
                                                               "read as pressed; set 0 to release)",
                                                               id));
  EXPECT_FALSE(engine::IsStandardGamepadButtonPressed(id, engine::StandardGamepadButtonCenterLeft));
  EXPECT_EQ(*bridge.GamepadInput({}, "left_x", 2), fmt::format("virtual gamepad {}: axis left_x = 2.00", id));
  EXPECT_EQ(engine::StandardGamepadAxisValue(id, engine::StandardGamepadAxisLeftStickHorizontal), 1);
  ASSERT_TRUE(bridge.GamepadInput({}, "a", 0.1).has_value());
  EXPECT_FALSE(engine::IsStandardGamepadButtonPressed(id, engine::StandardGamepadButtonRightBottom));
  ASSERT_TRUE(bridge.GamepadInput({}, "a", 0.2).has_value());
  EXPECT_TRUE(engine::IsStandardGamepadButtonPressed(id, engine::StandardGamepadButtonRightBottom));
}

TEST(MCPBridge, ScreenshotsOneAtATimeAndTimeOutWithoutFrames) {
  FakeHost host;  // a frame size of 0x0: no frame is ever composed
  MCPBridge bridge(host, 2s, 200ms);
  GameThread loop(bridge);
  base::Result<devmcp::FrameRGBA> first, second;
  {
    std::jthread a([&] { first = bridge.ScreenshotRGBA({}); });
    std::this_thread::sleep_for(50ms);
    second = bridge.ScreenshotRGBA({});
  }
  // Either request may reach the bridge first on a busy machine: one waits
  // for a frame until it times out, the other is refused while it waits.
  std::multiset<std::string> answers{first.error().Text(), second.error().Text()};
  EXPECT_EQ(answers, (std::multiset<std::string>{
                         "another screenshot is already in flight",
                         "frame capture timed out — rendering may be paused (is the game window focused?)"}));
  EXPECT_EQ(bridge.ScreenshotRGBA({}).error().Text(),
            "frame capture timed out — rendering may be paused (is the game window focused?)")
      << "the timed-out request was withdrawn";
}

}  // namespace
}  // namespace lq::game
