// The tick: the housekeeping every scene shares, in a fixed order, and last
// the current scene's own update.
#include "base/log.h"
#include "engine/window.h"
#include "internal/game/game.h"
#include "internal/game/stall_monitor.h"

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
  if (mcpBridge_) mcpBridge_->pump();
  Toasts.Update(kTickSeconds);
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

// Until the frame's shaders are ready only the layout follows the window.
bool Game::startupGateOpen() { return warmupErr_ && warmupDone_; }

void Game::updateAudio() {
  if (!audio_) {
    // Said once: a missing audio manager stays missing.
    if (!audioMissingLogged_) LQ_LOG("[GAME] g.Audio is nil!");
    audioMissingLogged_ = true;
    return;
  }
  audio_->Update();
}

base::Status Game::updateScene() {
  Scene* scene = scenes_.Current();
  if (!scene) return {};
  markFreezeWatchdogProgress("update_scene");
  return scene->Update();
}

}  // namespace lq::game
