// The tick: the housekeeping every scene shares, in a fixed order, and last
// the current scene's own update.
#include "base/log.h"
#include "engine/input.h"
#include "engine/inpututil/inpututil.h"
#include "engine/run.h"
#include "engine/window.h"
#include "internal/game/game.h"
#include "internal/game/layout.h"
#include "internal/game/scale.h"
#include "internal/game/settings_access.h"
#include "internal/game/stall_monitor.h"
#include "internal/gscale/gscale.h"
#include "internal/systemui/fullscreen.h"

namespace lq::game {
namespace {

// Times the update on every way out of it.
struct updateTiming {
  updateTiming() { markUpdateStart(); }
  ~updateTiming() { markUpdateEnd(); }
};

}  // namespace

base::Status Game::Update() {
  updateTiming timing;
  markFreezeWatchdogProgress("update_begin");
  const bool focused = engine::IsFocused();
  noteFocus(focused);
  commitLayoutStep();
  if (!startupGateOpen()) {
    markFreezeWatchdogProgress("update_shader_loading");
    return warmupErr_;
  }
  logMenuInput(focused);
  Toasts.Update(kTickSeconds);
  if (mcpBridge_) mcpBridge_->pump();
  toggleFullscreenOnKey();
  if (input_) input_->Update(kTickSeconds);
  if (scenes_.Advance()) {
    presentedLayoutRevision_ = 0;
    refreshFreezeWatchdogSnapshot("scene_enter");
  }
  updateAudio();
  if (base::Status s = updateScene(); !s) return s;
  refreshFreezeWatchdogSnapshot("update_complete");
  return {};
}

void Game::noteFocus(bool focused) {
  if (watchdog_) {
    watchdog_->setUnfocused(!focused);
    if (focused && !wasFocused_) watchdog_->restartStallClock();
  }
  wasFocused_ = focused;
}

// A click on the front screens, with every coordinate system it passes
// through: the first thing to read when a menu does not answer a click.
void Game::logMenuInput(bool focused) {
  if (scenes_.CurrentID() > SceneStageSelect || !engine::inpututil::IsMouseButtonJustPressed(engine::MouseButtonLeft)) return;
  auto [x, y] = engine::CursorPosition();
  auto [rx, ry] = InputPositionRef(x, y);
  LQ_LOG("[MENU INPUT] primary_press scene={} focused={} cursor_layout=({},{}) cursor_ref=({:.1f},{:.1f}) "
         "layout={}x{} reference={}x{} scale={:.4f}",
         SceneName(scenes_.CurrentID()), focused, x, y, rx, ry, PhysWidth, PhysHeight, RefWidth, RefHeight,
         gscale::LayoutScale());
}

void Game::toggleFullscreenOnKey() {
  if (!engine::inpututil::IsKeyJustPressed(engine::KeyF11)) return;
  const bool on = !engine::IsFullscreen();
  systemui::SetFullscreen(on);
  if (save_) settingsOf(*save_).SetFullscreen(on);
}

// Until the frame's shaders are ready only the layout follows the window.
bool Game::startupGateOpen() { return warmupErr_ && warmupDone_; }

void Game::updateAudio() {
  if (!audio_) {
    // Said once: a missing audio manager stays missing.
    if (!audioMissingLogged_) LQ_LOG("[GAME] g.Audio is nil!");
    audioMissingLogged_ = true;
    return;
  }
  if (const int64_t hz = WaveformTargetHz(engine::ActualFPS()); hz > 0) audio_->SetWaveformTargetHz(hz);
  audio_->Update();
}

base::Status Game::updateScene() {
  Scene* scene = scenes_.Current();
  if (!scene) return {};
  markFreezeWatchdogProgress("update_scene");
  return scene->Update();
}

}  // namespace lq::game
