// The state report, the blockers and the encounter controls of the developer
// automation on a real campaign stage.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "internal/game/scene.h"
#include "internal/scenes/gameplay/scene_test_util.h"

namespace lq::gameplay {
namespace {

using json = nlohmann::ordered_json;

class AutomationHost : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { data::Init(); }
  void SetUp() override {
    scene = std::make_unique<Scene>();
    scene->SetLevel(2);
    scene->mcpForcedSeed = 7;
    scene->OnEnter();
  }
  void TearDown() override { scene->OnExit(); }
  json State(bool enemies = false, std::int64_t cap = 50) {
    return json::parse(scene->MCPStateJSON(enemies, cap));
  }
  std::unique_ptr<Scene> scene;
};

TEST_F(AutomationHost, AFreshStageReportsItselfWithoutBlockers) {
  const std::string text = scene->MCPStateJSON(false, 50);
  EXPECT_EQ(text.find(' '), std::string::npos) << "compact document: " << text;
  json s = json::parse(text);
  EXPECT_EQ(s["scene"], "gameplay");
  EXPECT_EQ(s["mode"], "campaign");
  EXPECT_EQ(s["state"], "playing");
  EXPECT_EQ(s["level"], 2);
  EXPECT_EQ(s["difficulty"], "EASY");
  EXPECT_FALSE(s.contains("blockers"));
  EXPECT_FALSE(s.contains("match_result"));
  EXPECT_EQ(s["towers"], json::array());
  EXPECT_EQ(s["enemies_by_type"], json::object());
  EXPECT_EQ(s["seed"], 7);
  EXPECT_EQ(s["sim_tick"], 0);
  EXPECT_EQ(s["aria_targeting_slot"], -1);
  EXPECT_FALSE(s.contains("enemies"));
  ASSERT_TRUE(s.contains("next_wave"));
  EXPECT_EQ(s["next_wave"][0]["type"], "basic");
  // Keys in the report's fixed order.
  std::vector<std::string> keys;
  for (auto it = s.begin(); it != s.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"scene", "mode", "state", "level", "difficulty", "wave", "total_waves",
                                            "wave_active", "lives", "currency", "score", "game_speed",
                                            "game_speed_index", "sim_frozen", "sim_tick", "overlay_blocking",
                                            "play_time_sec", "seed", "perf_test_run", "aria_targeting_slot", "towers",
                                            "next_wave", "enemy_count", "enemies_by_type"}));
}

TEST_F(AutomationHost, TheEnemyListIsCappedButCountedInFull) {
  scene->MCPSetFrozen(true);
  ASSERT_TRUE(scene->MCPAdvanceUntil("wave_number_change", 0).has_value());
  ASSERT_TRUE(scene->MCPStep(600).has_value());
  const std::size_t alive = scene->enemies.size();
  ASSERT_GE(alive, 2u);
  json s = State(true, 1);
  EXPECT_EQ(s["enemy_count"], alive);
  ASSERT_EQ(s["enemies"].size(), 1u);
  EXPECT_EQ(s["enemies"][0]["id"], scene->enemies[0]->Generation);
  std::int64_t counted = 0;
  for (auto& [type, n] : s["enemies_by_type"].items()) counted += n.get<std::int64_t>();
  EXPECT_EQ(counted, static_cast<std::int64_t>(alive));
}

TEST_F(AutomationHost, AFinishedMatchListsTheEndScreenAndLeavesItForTheHub) {
  struct recordingSetter : SceneSetter {
    std::vector<std::int64_t> asked;
    void SetScene(std::int64_t id) override { asked.push_back(id); }
  } setter;
  scene->sceneSetter = &setter;
  EXPECT_EQ(scene->MCPResolveBlocker("endscreen", "").error().Text(), "no endscreen is active");
  scene->state = GameState::Victory;
  json s = State();
  ASSERT_TRUE(s.contains("blockers"));
  EXPECT_EQ(s["blockers"].dump(),
            R"([{"id":"endscreen","kind":"terminal","sim_blocking":true,"choices":["quit_to_menu"],"hint":"match )"
            R"(over — match_result in get_state has the summary; quit_to_menu or load_level to continue"}])");
  EXPECT_EQ(s["match_result"]["victory"], true);
  EXPECT_FALSE(s["match_result"].contains("stars_awarded"));
  EXPECT_EQ(*scene->MCPResolveBlocker("endscreen", "quit_to_menu"), "left the endscreen to stage select");
  EXPECT_EQ(setter.asked, std::vector<std::int64_t>{game::SceneStageSelect});
}

TEST_F(AutomationHost, AHeadlessEndScreenIsNotReportedAsLeft) {
  // No application behind the encounter: nothing could switch to the hub, so
  // claiming to have left would strand an agent on a screen that stays.
  for (GameState over : {GameState::Victory, GameState::Defeat}) {
    scene->state = over;
    for (std::string_view choice : {"", "quit_to_menu"}) {
      auto r = scene->MCPResolveBlocker("endscreen", choice);
      ASSERT_FALSE(r.has_value()) << choice;
      EXPECT_EQ(r.error().Text(), "the endscreen cannot be left — this encounter has no scene switcher");
    }
    EXPECT_EQ(scene->state, over);
    EXPECT_EQ(State()["blockers"][0]["id"], "endscreen");
  }
}

TEST_F(AutomationHost, BlockersThatDoNotStandAreRefusedWithTheirSentence) {
  const std::pair<std::string, std::string> cases[] = {
      {"boss_entrance", "boss_entrance auto-resolves — advance the sim with step_ticks"},
      {"boss_death", "boss_death auto-resolves — advance the sim with step_ticks"},
      {"reprise_rewind", "reprise_rewind auto-resolves — advance the sim with step_ticks"},
      {"pause_menu", "the pause menu is not open"},
      {"enemy_intro", "no enemy intro is active"},
      {"synergy_badge", "no synergy discovery card is active"},
      {"reprise_prompt", "the Reprise intro prompt is not active"},
      {"escalation_pick", "no escalation pick is active"},
      {"crescendo_choice", "no crescendo choice is active"},
      {"Endscreen", "unknown blocker id \"Endscreen\" — get_state's blockers list has the active ids"},
  };
  for (const auto& [id, text] : cases) {
    auto r = scene->MCPResolveBlocker(id, "");
    ASSERT_FALSE(r.has_value()) << id;
    EXPECT_EQ(r.error().Text(), text);
  }
  EXPECT_EQ(*scene->MCPResolveBlocker("aria_transmission", ""),
            "continue pressed — no blocking transmission right now; the press is consumed on the next tick either way");
}

TEST_F(AutomationHost, StartWavePaysTheEarlyBonusAndRefusesPastTheLastWave) {
  scene->waveMgr.earlyBonus = 40;
  const std::int64_t before = scene->currency;
  EXPECT_EQ(*scene->MCPStartWave(), fmt::format("wave 1/{} started (early-send bonus +40 credits)", scene->waves.size()));
  EXPECT_EQ(scene->currency, before + 40);
  scene->waveMgr.earlyBonus = 0;
  EXPECT_EQ(*scene->MCPStartWave(), fmt::format("wave 2/{} started", scene->waves.size()));
  scene->waveMgr.number = static_cast<std::int64_t>(scene->waves.size());
  EXPECT_EQ(scene->MCPStartWave().error().Text(), "wave slots full — let an active wave finish first");
  scene->state = GameState::Briefing;
  EXPECT_EQ(scene->MCPStartWave().error().Text(), "cannot start a wave in state \"briefing\"");
}

TEST_F(AutomationHost, GameSpeedIsRefusedOutsideTheAllowedLadder) {
  EXPECT_EQ(*scene->MCPSetGameSpeed(4), "game speed set to 2.5x (index 4)");
  EXPECT_EQ(scene->gameSpeed, 2.5);
  if (!Scene::debugGameSpeedsEnabled()) {
    EXPECT_EQ(scene->MCPSetGameSpeed(5).error().Text(), "speed index must be 0-4 (0.5x-2x)");
  }
  EXPECT_EQ(scene->MCPSetGameSpeed(-1).error().Text().substr(0, 22), "speed index must be 0-");
}

TEST_F(AutomationHost, TheCompanionAndTheRepriseAreNotEquipped) {
  EXPECT_EQ(scene->MCPActivateARIA(4).error().Text(), "slot must be 0-3, got 4");
  EXPECT_EQ(scene->MCPActivateARIA(-1).error().Text(), "slot must be 0-3, got -1");
  EXPECT_EQ(scene->MCPActivateARIA(2).error().Text(), "ZAVO slot 2 is empty");
  EXPECT_EQ(scene->MCPAriaTarget(0.25, 0.5).error().Text(),
            "no ZAVO ability is awaiting a target — call activate_aria first");
  EXPECT_EQ(scene->MCPActivateReprise().error().Text(), "Reprise is not available in this mode");
}

}  // namespace
}  // namespace lq::gameplay
