// ZAVO's transmission overlay: where its panel and bark sit, how a line
// types, holds, fades and closes, what the player's and the automation's
// presses do to it, and that a full panel holds play.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "internal/audio/sound_type.h"
#include "internal/input/actions.h"
#include "internal/scenes/gameplay/build_actions_test_util.h"
#include "internal/scenes/gameplay/match_connection_test_util.h"

namespace lq::gameplay {
namespace {

TEST(TransmissionLayout, TheBarkSitsInTheLowerRightOfThePlayArea) {
  const game::UIRect area{285, 60, 1635, 948};
  EXPECT_EQ(ariaBarkAreaIn(area, 100), (game::UIRect{1142, 770, 760, 220}));
  EXPECT_EQ(ariaBarkDesiredHeight(100), 220);
  EXPECT_EQ(ariaBarkDesiredHeight(150), 220) << "215.6 stays below the minimum";
  const ariaBarkLayout l = ariaBarkLayoutFor(ariaBarkAreaIn(area, 100), 100);
  EXPECT_EQ(l.BodyX, 1142 + 114);
  EXPECT_EQ(l.PortraitX, 1158);
  EXPECT_DOUBLE_EQ(l.RuleY, 770 + 14 + 18.9 + 8);
  EXPECT_EQ(l.PortraitY, l.BodyY);
  EXPECT_DOUBLE_EQ(l.FooterY, 770 + 220 - 10 - 13.5);
  EXPECT_EQ(l.BodyW, 1142 + 760 - 16 - l.BodyX - 10);
}

TEST(TransmissionLayout, TheFullPanelsTextSitsUnderThePortraitsPlace) {
  const textBox box = ariaOverlayTextBoxIn({285, 60, 1635, 948}, 0, false, 100);
  EXPECT_EQ(box.rect, (game::UIRect{602.5, 678, 1000, 266}));
  EXPECT_EQ(box.style.Size, 18);
  const textBox withBoss = ariaOverlayTextBoxIn({285, 60, 1635, 948}, 1.75, true, 100);
  EXPECT_DOUBLE_EQ(withBoss.rect.Y, 678 + 50 + 1.75);
  const textBox cramped = ariaOverlayTextBoxIn({285, 60, 1635, 600}, 0, false, 100);
  EXPECT_DOUBLE_EQ(cramped.rect.H, 3 * 1.2 * 18) << "at least three lines";
}

TEST(TransmissionLayout, ItAppearsOver0_12SecondsAndFadesOver0_3) {
  EXPECT_DOUBLE_EQ(ariaOverlayEnterProgress(0.06), 0.875);
  EXPECT_DOUBLE_EQ(ariaOverlayAlpha(0.06, 0), 0.875);
  EXPECT_DOUBLE_EQ(ariaOverlayAlpha(1, 0.15), 0.5);
  EXPECT_DOUBLE_EQ(ariaOverlayAlpha(1, 0.3), 0);
  EXPECT_DOUBLE_EQ(ariaOverlayAlpha(0, 0), 0);
}

constexpr SoundType kTick = static_cast<SoundType>(audio::SoundType::TransmissionTick);

// Thirty one-letter words.
std::string thirtyWords() {
  std::string s;
  for (int i = 0; i < 30; ++i) s += i == 0 ? "w" : " w";
  return s;
}

class Transmission : public testing::BuildTest {
 protected:
  void SetUp() override {
    BuildTest::SetUp();
    scene->SetSaveManager(&saves);
    scene->actions = &actionState;  // a scene without action state takes no confirm
    scene->mcpSkipBriefing = true;
    scene->enterCompanionComms();
  }
  void TearDown() override { scene.reset(); }
  // One update of the overlay, with or without a confirm press.
  void Tick(bool confirm = false) {
    scene->tickInput = {};
    scene->perf.soundsThisFrame = 0;
    scene->tickInput.pressed[static_cast<std::size_t>(GameAction::Confirm)] = confirm;
    scene->updateAriaOverlay(1.0 / 60);
  }
  testing::RecordingSaveManager saves;
  input::Actions actionState{nullptr};
};

TEST_F(Transmission, ALineTypesEighteenWordsASecondAndWaitsForThePlayer) {
  scene->queueAriaOverlay("intro_9", thirtyWords(), 3);
  int ticks = 0;
  while (scene->comms.wordIdx < 30 && ticks < 200) {
    Tick();
    ++ticks;
  }
  EXPECT_GE(ticks, 100);
  EXPECT_LE(ticks, 101);
  EXPECT_EQ(audio.Count(kTick), 10);
  EXPECT_EQ(saves.Count("MarkTransmissionSeen intro_9"), 1);
  for (int i = 0; i < 600; ++i) Tick();
  EXPECT_TRUE(scene->comms.active) << "the full panel waits for the player";
  EXPECT_EQ(scene->comms.fadeTimer, 0);
}

TEST_F(Transmission, ThePlayersFirstPressCompletesTheTextAndTheSecondFadesItOut) {
  scene->queueAriaOverlay("intro_9", thirtyWords(), 3);
  Tick();
  Tick(true);
  EXPECT_EQ(scene->comms.wordIdx, 30);
  EXPECT_TRUE(scene->comms.active);
  EXPECT_EQ(saves.Count("MarkTransmissionSeen intro_9"), 1);
  EXPECT_TRUE(scene->transmissionBlocksTick());
  Tick(true);
  EXPECT_DOUBLE_EQ(scene->comms.fadeTimer, 0.01);
  EXPECT_FALSE(scene->transmissionBlocksTick()) << "a fading line no longer holds play";
  for (int i = 0; i < 17; ++i) Tick();
  EXPECT_TRUE(scene->comms.active);
  Tick();
  EXPECT_FALSE(scene->comms.active) << "closed 0.3 s into the fade";
  EXPECT_EQ(saves.Count("MarkTransmissionSeen"), 1);
}

TEST_F(Transmission, AChainedLineClosesAtOnceAndAWelcomeMovesTheTutorialOn) {
  scene->queueAriaOverlay("tutorial_welcome", "Hello there.", 0);
  scene->comms.noFade = true;
  Tick(true);
  Tick(true);
  EXPECT_FALSE(scene->comms.active);
  EXPECT_FALSE(scene->comms.noFade);
  EXPECT_EQ(scene->tutorialStep, 2);
}

TEST_F(Transmission, TheEndOfTheStageClosesALineWithoutItsFollowUp) {
  scene->queueAriaOverlay("tutorial_welcome", "Hello there.", 0);
  scene->state = GameState::Victory;
  Tick();
  EXPECT_FALSE(scene->comms.active);
  EXPECT_EQ(scene->tutorialStep, 0);
}

TEST_F(Transmission, DuringCombatALineIsACompactBarkThatHoldsFourSeconds) {
  scene->waveMgr.isActive = true;
  scene->queueAriaOverlay("boss_intro_helix7", "Short line.", 2);
  EXPECT_TRUE(scene->usesCompactAriaBark());
  EXPECT_FALSE(scene->transmissionBlocksTick());
  Tick(true);  // completes the text
  int held = 0;
  while (scene->comms.fadeTimer == 0 && held < 1000) {
    Tick();
    ++held;
  }
  EXPECT_GE(held, 240) << "4 s after the reveal the bark fades";
  EXPECT_LE(held, 241);
  EXPECT_TRUE(scene->comms.compactInputUsed) << "the press was the bark's";

  for (std::string_view id : {"tutorial_speed", "hs_intro", "reprise_brace", "crescendo_x", "upgrade_tut_a"}) {
    scene->queueAriaOverlay(id, "Guided.", 0);
    EXPECT_FALSE(scene->usesCompactAriaBark()) << id;
  }
  scene->queueAriaOverlay("boss_intro_helix7", "Short line.", 2);
  scene->gameMode = GameMode::Tutorial;
  EXPECT_FALSE(scene->usesCompactAriaBark());
  scene->gameMode = GameMode::Normal;
  scene->waveMgr.isActive = false;
  EXPECT_FALSE(scene->usesCompactAriaBark()) << "between waves the full panel";
}

TEST_F(Transmission, AFullPanelHoldsPlayAndTheAutomationsPressesMoveIt) {
  scene->queueAriaOverlay("intro_9", thirtyWords(), 3);
  const std::uint32_t tick = scene->replayTick;
  for (int i = 0; i < 30; ++i) scene->updatePlaying(1.0 / 60);
  EXPECT_EQ(scene->replayTick, tick);
  EXPECT_EQ(scene->MCPPressContinue().value(),
            "continue pressed — blocking transmission \"intro_9\" will advance "
            "on the next tick (step ~30 ticks, "
            "then check overlay_blocking; press again if still shown)");
  scene->updatePlaying(1.0 / 60);
  EXPECT_EQ(scene->comms.wordIdx, 30);
  ASSERT_TRUE(scene->MCPPressContinue().has_value());
  scene->updatePlaying(1.0 / 60);
  EXPECT_GT(scene->comms.fadeTimer, 0);
  EXPECT_EQ(scene->MCPPressContinue().value(),
            "continue pressed — no blocking transmission right now; the press "
            "is consumed on the next tick either way");
  for (int i = 0; i < 30; ++i) scene->updatePlaying(1.0 / 60);
  EXPECT_FALSE(scene->comms.active);
  EXPECT_GT(scene->replayTick, tick);
}

TEST_F(Transmission, ACleanCaptureClosesEveryLineAndACaptureLineIsNotRecorded) {
  ASSERT_TRUE(scene->MCPShowTransmission("reprise_brace", "").has_value());
  EXPECT_TRUE(scene->comms.captureOnly);
  scene->MCPSetCleanCapture(true);
  EXPECT_FALSE(scene->comms.active);
  EXPECT_EQ(saves.Count("MarkTransmissionSeen"), 0);
  scene->queueAriaOverlay("intro_9", "A line.", 0);
  Tick();
  EXPECT_FALSE(scene->comms.active) << "clean capture closes lines on the next update";
  scene->MCPSetCleanCapture(false);
}

TEST_F(Transmission, ANetworkedMatchShowsNoTransmissions) {
  RecordingConnection conn;
  scene->mp.conn = &conn;
  scene->queueAriaOverlay("intro_9", "A line.", 0);
  EXPECT_FALSE(scene->comms.active);
  scene->mp.conn = nullptr;
}

TEST_F(Transmission, TheOpenPauseMenuIsABlockerThatResolvesToPlay) {
  ASSERT_TRUE(scene->pauseAndOpenMenu());
  const nlohmann::json s = nlohmann::json::parse(scene->MCPStateJSON(false, 0));
  ASSERT_EQ(s["blockers"].size(), 1u);
  EXPECT_EQ(s["blockers"][0]["id"], "pause_menu");
  EXPECT_EQ(s["blockers"][0]["kind"], "pause");
  EXPECT_EQ(s["blockers"][0]["choices"], nlohmann::json::array({"resume"}));
  EXPECT_EQ(scene->MCPResolveBlocker("pause_menu", "").value(), "pause menu closed and sim resumed");
  EXPECT_EQ(scene->state, GameState::Playing);
  EXPECT_FALSE(scene->pause.open);
  EXPECT_EQ(scene->MCPResolveBlocker("pause_menu", "").error().Text(), "the pause menu is not open");
}

}  // namespace
}  // namespace lq::gameplay
