// The pre-level briefing: before a campaign stage that has one, the encounter
// opens in the briefing state while ZAVO's text types itself out; the player
// may skip the typing and then confirms to begin. Ending it starts play,
// marks the briefing seen and queues the stage's intro transmission.
#include <chrono>

#include "internal/audio/sound_type.h"
#include "internal/data/hero_narrative.h"
#include "internal/game/screen.h"
#include "internal/input/gamepad.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

void Scene::revealTokens(std::int64_t& revealed, std::int64_t count, double seconds) {
  const std::int64_t target = revealTarget(seconds, count);
  while (revealed < target) {
    ++revealed;
    if (revealed % 3 == 0) playSound(static_cast<SoundType>(audio::SoundType::TransmissionTick));
  }
}

bool Scene::persistenceAllowed() const {
  return saveManager != nullptr && !devConsolePerfTest && gameMode != GameMode::Coop && gameMode != GameMode::Versus;
}

// Run by stage entry. A campaign stage with a save manager shows its briefing
// when it has one, else starts with its intro transmission.
void Scene::startStageBriefing() {
  const bool skip = std::exchange(mcpSkipBriefing, false);
  if (skip || !trainingLesson.empty() || gameMode != GameMode::Normal || saveManager == nullptr || replayMode) return;
  const data::Transmission* b = data::GetBriefing(levelNum);
  if (b == nullptr) return queueStageIntro();
  const std::string hero = saveManager->GetSelectedHero();
  state = GameState::Briefing;
  briefing.text = levelNum == 1 && !hero.empty() ? std::string(heroAlreadySelectedBriefingText(hero))
                                                 : data::RenderBriefingForHero(b, hero);
  splitBriefingWordsWithEnds(briefing.words, &briefing.wordEnds, briefing.text);
  briefing.wordIdx = 0;
  resetTextViewport(briefing.viewport);
  briefing.viewport.layoutText.reserve(briefing.text.size());
  briefing.timer = 0;
  briefing.done = false;
  briefing.id = b->ID;
  briefing.emotion = b->Emotion;
  briefing.phase = 0;
}

void Scene::queueStageIntro() {
  if (const data::Transmission* intro = data::GetStageIntro(levelNum)) {
    queueAriaOverlay(intro->ID, intro->Text, intro->Emotion);
  }
}

void Scene::updateBriefing(double dt, const BuildInputFrame& in) {
  if (briefing.phase == 0) return updateBriefingPhase0(dt, in);
  // The doctrine pick is not part of this build: its phase hands straight on.
  if (briefing.phase == 1) finishBriefing();
}

void Scene::updateBriefingPhase0(double dt, const BuildInputFrame& in) {
  briefing.timer += dt;
  updateBriefingTextViewport(in.wheelY);
  const auto count = static_cast<std::int64_t>(briefing.words.size());
  if (!briefing.done) {
    revealTokens(briefing.wordIdx, count, briefing.timer);
    if (briefing.wordIdx >= count) briefing.done = true;
  }
  if (!in.Pressed(GameAction::Confirm) && !in.leftPressed) return;
  if (!briefing.done) {
    briefing.wordIdx = count;
    briefing.done = true;
    briefing.viewport.Page = 0;
    return;
  }
  if (usesPagedBriefing() && advanceBriefingPageIfNeeded()) return;
  if (levelNum == 1 && (saveManager == nullptr || saveManager->GetSelectedHero().empty())) {
    briefing.phase = 1;
    return;
  }
  finishBriefing();
}

std::string_view Scene::briefingVisibleText() const {
  return revealedText(briefing.text, briefing.wordEnds, briefing.wordIdx, briefing.done);
}

bool Scene::usesPagedBriefing() const {
  if (game::IsPhone()) return true;
  return game::IsTablet() && !gamepadDrivesCursor() && !pause.keyboardHints;
}

// While the text types the box stays at its top; afterwards the wheel
// scrolls it.
void Scene::updateBriefingTextViewport(double wheelY) {
  if (!drawsFrames) return;  // headless: no text box to keep
  const briefingLayout l = currentBriefingLayout();
  const std::string_view text = briefingVisibleText();
  const ui::ARIATextStyle style = briefingTextStyle();
  if (usesPagedBriefing()) {
    ui::MeasureARIATextViewport(text, l.TextW, l.TextH, &briefing.viewport, ui::ARIATextPagedMode, style);
    return;
  }
  if (!briefing.done) {
    briefing.viewport.ScrollOffset = 0;
  } else if (wheelY != 0) {
    briefing.viewport.ScrollOffset += -42 * wheelY;
  }
  ui::MeasureARIATextViewport(text, l.TextW, l.TextH, &briefing.viewport, ui::ARIATextScrollMode, style);
}

bool Scene::advanceBriefingPageIfNeeded() {
  const briefingLayout l = currentBriefingLayout();
  return ui::AdvanceARIATextPage(briefing.text, l.TextW, l.TextH, &briefing.viewport, briefingTextStyle());
}

bool Scene::briefingHasNextPage() {
  if (!usesPagedBriefing() || !briefing.done) return false;
  const briefingLayout l = currentBriefingLayout();
  return ui::ARIATextHasNextPage(briefing.text, l.TextW, l.TextH, &briefing.viewport, briefingTextStyle());
}

// A co-op operation waits for both seats here; no co-op encounter is built
// yet, so every confirmation ends the briefing on this machine.
void Scene::finishBriefing() { finishBriefingLocal(); }

void Scene::finishBriefingLocal() {
  if (persistenceAllowed()) saveManager->MarkTransmissionSeen(briefing.id);
  state = GameState::Playing;
  levelStartTime = std::chrono::steady_clock::now();
  if (gameMode != GameMode::Coop) queueStageIntro();
}

}  // namespace lq::gameplay
