// ZAVO's transmissions during an encounter: queueing a line, typing it out
// at 18 words a second with a tick on every third, the player's skip and
// dismissal, a bark's hold and every line's 0.3-second fade, and what runs
// when particular lines close. Networked matches show no transmissions.
#include <algorithm>
#include <utility>

#include "internal/audio/sound_type.h"
#include "internal/game/layout.h"
#include "internal/input/actions.h"
#include "internal/input/gamepad.h"
#include "internal/input/prompts.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/ui/text_accessibility.h"

namespace lq::gameplay {
namespace {

constexpr double kFadeSeconds = 0.3;
constexpr double kFadeStart = 0.01;
constexpr double kBarkHoldSeconds = 4;

// Lines of guided play always take the full panel.
constexpr std::array<std::string_view, 7> kFullPanelPrefixes = {
    "tutorial_", "hs_", "ts_", "upgrade_tut_", "missile_tutorial_", "reprise_", "crescendo_"};

double uiScale() { return static_cast<double>(ui::UIScalePercent()); }

// Room for the longest line of the catalogue, so that queueing any of them
// during armed play reuses the storage.
struct transmissionCapacity {
  std::size_t tokens = 0, bytes = 0;
};

transmissionCapacity catalogueTransmissionCapacity() {
  static const transmissionCapacity capacity = [] {
    transmissionCapacity c;
    std::vector<std::string_view> words;
    auto measure = [&](const data::Transmission& t) {
      splitBriefingWordsWithEnds(words, nullptr, t.Text);
      c.tokens = std::max(c.tokens, words.size());
      c.bytes = std::max(c.bytes, t.Text.size());
    };
    for (auto table : {data::BriefingTransmissions(), data::IntroTransmissions(), data::BossIntroTransmissions(),
                       data::BossDefeatTransmissions(), data::OmegaPhaseTransmissions(), data::DefeatTransmissions(),
                       data::CrescendoTransmissions(), data::RepriseTransmissions(), data::NarrativeTransmissions(),
                       data::CoopTransmissions()}) {
      for (const data::Transmission& t : table) measure(t);
    }
    measure(data::VictoryTransmission());
    return c;
  }();
  return capacity;
}

}  // namespace

// Stage entry: the overlay's storage is sized for any line of the catalogue,
// the spectrum is found on the audio player, and the briefing (or the intro)
// starts.
void Scene::enterCompanionComms() {
  const transmissionCapacity c = catalogueTransmissionCapacity();
  comms.active = false;
  comms.noFade = comms.captureOnly = comms.compactInputUsed = false;
  comms.pending = nullptr;
  comms.id.reserve(64);
  comms.text.reserve(c.bytes);
  comms.words.reserve(c.tokens);
  comms.wordEnds.reserve(c.tokens);
  comms.fullLayout.words.reserve(c.tokens);
  comms.revealedLayout.words.reserve(c.tokens);
  comms.viewport.layoutText.reserve(c.bytes);
  commsText.reserve(256);
  spectrum = dynamic_cast<SpectrumReader*>(audio);
  eqLevels = {};
  startStageBriefing();
}

void Scene::queueAriaOverlay(std::string_view id, std::string_view text, data::AriaEmotion emotion) {
  if (mp.conn != nullptr) return;
  comms.active = true;
  comms.text.assign(text);
  splitBriefingWordsWithEnds(comms.words, &comms.wordEnds, comms.text);
  comms.fullLayout.count = comms.revealedLayout.count = -1;
  comms.fullLayout.words.clear();
  comms.revealedLayout.words.clear();
  comms.wordIdx = 0;
  resetTextViewport(comms.viewport);
  comms.timer = 0;
  comms.showTimer = kBarkHoldSeconds;
  comms.fadeTimer = 0;
  comms.id.assign(id);
  comms.emotion = emotion;
  comms.captureOnly = comms.compactInputUsed = false;
  comms.scanlineReady = false;
  comms.scanlineStamp = 0;
}

void Scene::showPendingCompanionLine() {
  const data::Transmission* line = std::exchange(comms.pending, nullptr);
  if (line != nullptr) queueAriaOverlay(line->ID, line->Text, line->Emotion);
}

bool Scene::usesCompactAriaBark() const {
  if (!comms.active || state != GameState::Playing) return false;
  if (!waveMgr.isActive && enemies.empty()) return false;
  if (comms.noFade || comms.captureOnly || missileTutorial.active) return false;
  if (gameMode == GameMode::Tutorial || gameMode == GameMode::TutorialChallenge || gameMode == GameMode::HeroShowcase) {
    return false;
  }
  return std::none_of(kFullPanelPrefixes.begin(), kFullPanelPrefixes.end(),
                      [&](std::string_view p) { return std::string_view(comms.id).starts_with(p); });
}

game::UIRect Scene::ariaOverlayArea() const {
  const game::UIRect safe = game::SafeRect();
  const double x = std::max(safe.X, 285.0);
  const double y = std::max(safe.Y, static_cast<double>(game::TopBarHeight));
  return {x, y, std::max(0.0, safe.X + safe.W - x), std::max(0.0, std::min(gameplayFooterTop(), safe.Bottom()) - y)};
}

ariaBarkLayout Scene::computeAriaBarkLayout() const {
  return ariaBarkLayoutFor(ariaBarkAreaIn(ariaOverlayArea(), uiScale()), uiScale());
}

bool Scene::ariaBarkContainsPoint(double x, double y) const {
  const game::UIRect r = ariaBarkAreaIn(ariaOverlayArea(), uiScale());
  return r.X <= x && x <= r.Right() && r.Y <= y && y <= r.Bottom();
}

textBox Scene::currentAriaTextViewportBounds() const {
  if (usesCompactAriaBark()) {
    const ariaBarkLayout l = computeAriaBarkLayout();
    return {{l.BodyX, l.BodyY, l.BodyW, l.BodyH}, l.TextStyle};
  }
  return ariaOverlayTextBoxIn(ariaOverlayArea(), 0, boss.active != nullptr, uiScale());
}

std::string_view Scene::overlayVisibleText() const {
  return revealedText(comms.text, comms.wordEnds, comms.wordIdx, comms.wordIdx >= std::ssize(comms.words));
}

// While the text types the box stays at its top; afterwards the wheel
// scrolls it.
void Scene::updateAriaOverlayTextViewport(double wheelY) {
  if (!drawsFrames) return;  // headless: no text box to keep
  const textBox box = currentAriaTextViewportBounds();
  const std::string_view text = overlayVisibleText();
  if (wordsStillTyping()) {
    comms.viewport.ScrollOffset = 0;
  } else if (wheelY != 0) {
    comms.viewport.ScrollOffset += -42 * wheelY;
  }
  ui::MeasureARIATextViewport(text, box.rect.W, box.rect.H, &comms.viewport, ui::ARIATextScrollMode, box.style);
}

bool Scene::wordsStillTyping() const { return comms.wordIdx < std::ssize(comms.words); }

void Scene::updateAriaOverlay(double dt) {
  const BuildInputFrame& in = tickInput;
  if (mcpCleanCapture) {
    mcpPressContinue = false;
    return mcpDismissOverlaysForCapture();
  }
  const bool pressed = std::exchange(mcpPressContinue, false);
  if (!comms.active) return;
  if (state == GameState::Victory || state == GameState::Defeat) {
    comms.active = false;
    return;
  }
  const auto count = std::ssize(comms.words);
  if (replayMode) {
    comms.wordIdx = count;
    if (comms.fadeTimer == 0) comms.fadeTimer = kFadeStart;
  }
  const bool compact = usesCompactAriaBark();
  const double step = compact ? 1.0 / 60 : dt;
  updateAriaOverlayTextViewport(in.wheelY);
  const bool click = in.leftPressed && (!compact || ariaBarkContainsPoint(in.cursor.X, in.cursor.Y));
  const bool confirm = actions != nullptr && in.Pressed(GameAction::Confirm);
  if (compact && (click || confirm)) comms.compactInputUsed = true;
  const bool advance = pressed || click || confirm;
  comms.timer += step;

  if (comms.wordIdx < count) {
    if (advance) {
      comms.wordIdx = count;
      comms.viewport.Page = 0;
      recordTransmissionView();
      return;
    }
    revealTokens(comms.wordIdx, count, comms.timer);
    if (comms.wordIdx >= count) recordTransmissionView();
    return;
  }
  if (advance) {
    if (std::exchange(comms.noFade, false)) return closeAriaOverlay();
    comms.fadeTimer = kFadeStart;
  } else if (comms.fadeTimer > 0) {
    comms.fadeTimer += step;
    if (comms.fadeTimer >= kFadeSeconds) closeAriaOverlay();
  } else if (compact) {
    comms.showTimer -= step;
    if (comms.showTimer <= 0) comms.fadeTimer = kFadeStart;
  }
}

bool Scene::transmissionBlocksTick() const {
  return !replayMode && comms.active && comms.fadeTimer == 0 && !usesCompactAriaBark();
}

void Scene::recordTransmissionView() {
  if (!comms.captureOnly && persistenceAllowed()) saveManager->MarkTransmissionSeen(comms.id);
}

void Scene::closeAriaOverlay() {
  comms.active = false;
  onAriaOverlayDismissed();
}

// The follow-ups of the lines this build can show; the hero showcase's and
// the Reprise's chains join them when those arrive.
void Scene::onAriaOverlayDismissed() {
  if (std::exchange(comms.captureOnly, false)) return;
  if (comms.id == "tutorial_welcome") {
    tutorialStep = 2;
  } else if (comms.id == "boss_defeat_omegacore" && gameMode == GameMode::Normal && levelNum == 75) {
    const data::Transmission& victory = data::VictoryTransmission();
    queueAriaOverlay(victory.ID, victory.Text, victory.Emotion);
  }
}

// Up to 16 lines, so that chains opened by a closing line close too.
void Scene::mcpDismissOverlaysForCapture() {
  for (int pass = 0; pass < 16 && comms.active; ++pass) {
    comms.wordIdx = std::ssize(comms.words);
    comms.fadeTimer = 0;
    comms.noFade = false;
    closeAriaOverlay();
  }
}

// "[" + the confirm button's name + "] CONTINUE" with a controller.
void Scene::appendGamepadActionLabel(std::string& buf, GameAction action, std::string_view fallback) const {
  if (actions == nullptr || gamepad == nullptr) {
    buf += fallback;
    return;
  }
  const auto index = static_cast<std::int64_t>(action);
  if (index < 0 || index >= static_cast<std::int64_t>(kGameActionCount)) {
    buf += fallback;
    return;
  }
  const input::ResolvedBinding& b = actions->GetResolvedBinding(static_cast<input::GameAction>(index));
  if (!b.ButtonValid) {
    buf += fallback;
    return;
  }
  if (b.ModifierValid) {
    buf += input::ButtonFamilyLabel(b.Modifier, gamepad->Family);
    buf += " + ";
  }
  buf += input::ButtonFamilyLabel(b.Button, gamepad->Family);
}

}  // namespace lq::gameplay
