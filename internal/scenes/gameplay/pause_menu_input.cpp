// The pause menu's input, once per tick: the keys that open it during play
// (cancel, pause, slash, the footer's "?" button), and while it is open the
// list's navigation, hover, clicks and the pages' ways back. While the menu
// is open outside versus nothing else of the tick runs.
#include "internal/audio/sound_type.h"
#include "internal/game/layout.h"
#include "internal/game/screen.h"
#include "internal/input/gamepad.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

constexpr double kOpenSeconds = 0.2;
constexpr double kWheelStep = 40;
constexpr SoundType kConfirmSound = static_cast<SoundType>(audio::SoundType::UIConfirm);

}  // namespace

bool Scene::gamepadDrivesCursor() const { return gamepad != nullptr && gamepad->Connected && gamepad->CursorActive; }

bool Scene::updatePauseMenuFrame(double dt, const BuildInputFrame& in) {
  if (pause.open) {
    pause.anim = std::min(1.0, pause.anim + dt / kOpenSeconds);
    cursorRefX = in.cursor.X;
    cursorRefY = in.cursor.Y;
  }
  if (pauseMenuBlocksSimulation()) {
    handlePauseMenuInput(in);
    return true;
  }
  // The match runs on under its menu; only the rest of the input waits.
  if (versusMatchMenuOpen()) {
    handlePauseMenuInput(in);
    return false;
  }
  if (!game::IsPhone() && handleDesktopFooterHelpInput(in)) return true;
  if (in.Pressed(GameAction::Cancel)) {
    if (replayMode) {
      replayMode = false;
      if (sceneSetter != nullptr) sceneSetter->SetScene(game::SceneStageSelect);
      return true;
    }
    if (sel.showingUpgradeUI && state != GameState::Paused) {
      sel.showingUpgradeUI = false;
      sel.placed = nullptr;
      return true;
    }
    if (pauseAndOpenMenu()) return gameMode != GameMode::Versus;
  }
  if (in.Pressed(GameAction::Pause)) {
    if (gameMode == GameMode::Versus) {
      pauseAndOpenMenu();
    } else if (state == GameState::Paused) {
      requestResumeFromLocalInput();
    } else if (requestPauseFromLocalInput() && state == GameState::Paused && in.virtualCursorActive &&
               in.GamepadPressed(GameAction::Pause)) {
      // The keyboard's pause key pauses without the menu; a controller has
      // no other way to reach it.
      openPauseMenu();
    }
  }
  if (in.slash && pauseAndOpenControls()) return true;
  return false;
}

bool Scene::handleDesktopFooterHelpInput(const BuildInputFrame& in) {
  if (game::FooterHeight <= 0) return false;
  const bool clicked = in.leftPressed && hitDesktopFooterHelpButton(in.cursor.X, in.cursor.Y);
  const bool confirmed = in.virtualCursorActive && in.GamepadPressed(GameAction::Confirm) &&
                         hitDesktopFooterHelpButton(in.cursor.X, in.cursor.Y);
  if (!(clicked || confirmed) || !pauseAndOpenControls()) return false;
  playSound(kConfirmSound);
  return true;
}

std::int64_t Scene::pauseMenuHitTest(double x, double y) {
  const bool phone = game::IsPhone();
  const pauseListLayout l = currentPauseListLayout(false, pauseMenuRootVisibleCount(gameMode, phone));
  pause.scroll.clamp(l.maxScroll());
  const std::int64_t row = l.hit(x, y, pause.scroll.offset);
  return row < 0 ? -1 : pauseMenuRootVisibleItemAt(gameMode, phone, row);
}

bool Scene::handlePauseMenuInput(const BuildInputFrame& in) {
  if (!pause.open) return false;
  if (pause.settings || pause.statsOpen || pause.controlsOpen) return handlePausePageInput(in);
  const bool phone = game::IsPhone();
  const std::int64_t count = pauseMenuRootVisibleCount(gameMode, phone);
  const pauseListLayout l = currentPauseListLayout(false, count);
  pause.scroll.clamp(l.maxScroll());
  if (in.wheelY != 0) {
    pause.scroll.offset -= in.wheelY * kWheelStep;
    pause.scroll.clamp(l.maxScroll());
  }
  bool up = in.Pressed(GameAction::NavUp), down = in.Pressed(GameAction::NavDown);
  if (gamepadDrivesCursor()) {
    const input::StickStep step = gamepad->NavVertical.Update(gamepad->LeftY, 1.0 / 60);
    up = up || (step.Stepped && step.Direction < 0);
    down = down || (step.Stepped && step.Direction > 0);
  }
  std::int64_t row = pauseMenuRootVisibleIndexOf(gameMode, phone, pause.selected);
  if (row < 0 || row >= count) {
    pause.selected = kPauseResume;
    row = 0;
  }
  if (up || down) {
    row = up ? (row == 0 ? count - 1 : row - 1) : (row == count - 1 ? 0 : row + 1);
    pause.selected = pauseMenuRootVisibleItemAt(gameMode, phone, row);
    pause.scroll.reveal(l.row(row, pause.scroll.offset), l.body, l.maxScroll());
    return true;
  }
  if (in.Pressed(GameAction::Confirm)) {
    playSound(kConfirmSound);
    activatePauseMenuItem(pause.selected);
    return true;
  }
  if (in.Pressed(GameAction::Cancel) || in.Pressed(GameAction::Pause)) {
    playSound(kSoundUICancel);
    dismissPauseMenu();
    return true;
  }
  if (!gamepadDrivesCursor()) {
    if (const std::int64_t hovered = pauseMenuHitTest(in.cursor.X, in.cursor.Y); hovered >= 0) {
      pause.selected = hovered;
    }
  }
  if (in.leftPressed) {
    // A click off the rows, in a gap or outside the panel, closes the menu.
    if (const std::int64_t item = pauseMenuHitTest(in.cursor.X, in.cursor.Y); item >= 0) {
      playSound(kConfirmSound);
      activatePauseMenuItem(item);
    } else {
      playSound(kSoundUICancel);
      dismissPauseMenu();
    }
  }
  return true;
}

// The settings, statistics and controls pages are not filled in yet: each
// shows its name and its way back, which behaves as the full page's will.
bool Scene::handlePausePageInput(const BuildInputFrame& in) {
  const pauseListLayout l = pausePageLayout();
  const bool backClicked = in.leftPressed && l.back.Contains(in.cursor.X, in.cursor.Y);
  if (pause.settings) {
    if (in.Pressed(GameAction::Cancel) || in.Pressed(GameAction::Confirm) || backClicked) {
      playSound(kSoundUICancel);
      closePauseSettings();
    }
  } else if (pause.statsOpen) {
    if ((in.tab && !game::IsPhone()) || in.Pressed(GameAction::Cancel) || backClicked) closePauseStats();
  } else if (in.slash || in.Pressed(GameAction::Cancel)) {
    closePauseControls();
  } else if (in.Pressed(GameAction::Confirm) || backClicked) {
    playSound(kSoundUICancel);
    closePauseControls();
  }
  return true;
}

pauseListLayout Scene::pausePageLayout() const { return currentPauseListLayout(true, 1); }

}  // namespace lq::gameplay
