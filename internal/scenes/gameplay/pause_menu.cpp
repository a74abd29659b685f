// The pause menu's life: opening on a page (pausing the encounter first,
// except in versus, where the match keeps running under its menu), closing
// and resuming, and what each root item does. The local pause and resume
// requests it rests on are here too: the same ones the pause key uses.
#include "internal/game/scene.h"
#include "internal/game/screen.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

bool playingState(GameState s) { return s == GameState::Playing || s == GameState::WaveComplete; }

}  // namespace

bool Scene::applyPlayerPause(PlayerID seat) {
  if (seat > 1 || !playingState(state)) return false;
  prePauseState = state;
  state = GameState::Paused;
  return true;
}

bool Scene::applyPlayerResumeReady(PlayerID seat) {
  if (seat > 1 || state != GameState::Paused) return false;
  if (!playingState(prePauseState)) return false;
  state = prePauseState;
  return true;
}

// A guest only asks; its host pauses both sides and the mirrored state
// follows.
bool Scene::requestPauseFromLocalInput() {
  if (gameMode == GameMode::Versus || !playingState(state)) return false;
  if (guestSeat()) {
    sendAction({.Type = ActionType::Pause});
    return true;
  }
  if (!applyPlayerPause(activePlayerID)) return false;
  scoreSkill.paused = true;
  sendAction({.Type = ActionType::Pause});
  return true;
}

bool Scene::requestResumeFromLocalInput() {
  if (gameMode == GameMode::Versus || state != GameState::Paused || activePlayerID > 1) return false;
  if (guestSeat()) {
    sendAction({.Type = ActionType::ResumeReady});
    return true;
  }
  if (!applyPlayerResumeReady(activePlayerID)) return false;
  sendAction({.Type = ActionType::ResumeReady});
  return true;
}

void Scene::openPausePage(bool stats, bool controls, bool direct) {
  const bool wasOpen = pause.open;
  pause.open = true;
  pause.selected = 0;
  pause.settings = false;
  pause.statsOpen = stats;
  pause.statsDirect = stats && direct;
  pause.controlsOpen = controls;
  pause.controlsDirect = controls && direct;
  pause.scroll = {};
  if (!wasOpen) pause.anim = 0;
}

void Scene::openPauseMenu() { openPausePage(false, false, false); }
void Scene::openPauseStats(bool direct) { openPausePage(true, false, direct); }
void Scene::openPauseControls(bool direct) { openPausePage(false, true, direct); }

bool Scene::pauseAndOpenMenu() {
  if (gameMode == GameMode::Versus) {
    if (!playingState(state)) return false;
    openPauseMenu();
    return true;
  }
  if (state == GameState::Paused) {
    openPauseMenu();
    return true;
  }
  if (!playingState(state) || !requestPauseFromLocalInput()) return false;
  openPauseMenu();
  return true;
}

bool Scene::pauseAndOpenStats() {
  if (state != GameState::Paused) {
    if (!playingState(state) || !requestPauseFromLocalInput()) return false;
  }
  aria.hudVisible = true;
  openPauseStats(true);
  return true;
}

bool Scene::pauseAndOpenControls() {
  if (game::IsPhone()) return false;
  if (state != GameState::Paused) {
    if (!playingState(state) || !requestPauseFromLocalInput()) return false;
  }
  openPauseControls(true);
  return true;
}

void Scene::closePauseMenu() {
  pause.open = pause.settings = false;
  pause.statsOpen = pause.statsDirect = pause.controlsOpen = pause.controlsDirect = false;
  pause.scroll = {};
}

void Scene::resumeFromPauseMenu() {
  if (state == GameState::Paused) requestResumeFromLocalInput();
}

// Phones keep the encounter paused with the menu closed: the top bar's
// controls take over from there.
void Scene::dismissPauseMenu() {
  closePauseMenu();
  if (!game::IsPhone()) resumeFromPauseMenu();
}

void Scene::closePauseSettings() {
  pause.settings = false;
  pause.scroll = {};
  pause.selected = kPauseSettings;
}

void Scene::closePauseStats() {
  if (pause.statsDirect) return dismissPauseMenu();
  pause.statsOpen = pause.statsDirect = false;
  pause.selected = kPauseStats;
}

void Scene::closePauseControls() {
  if (pause.controlsDirect) return dismissPauseMenu();
  pause.controlsOpen = pause.controlsDirect = false;
  pause.selected = kPauseControls;
}

bool Scene::pauseMenuBlocksSimulation() const { return pause.open && gameMode != GameMode::Versus; }
bool Scene::versusMatchMenuOpen() const { return pause.open && gameMode == GameMode::Versus; }

void Scene::activatePauseMenuItem(std::int64_t item) {
  switch (item) {
    case kPauseResume:
      closePauseMenu();
      resumeFromPauseMenu();
      break;
    case kPauseSettings:
      pause.settings = true;
      pause.scroll = {};
      pause.selected = 0;
      break;
    case kPauseStats:
      openPauseStats(false);
      break;
    case kPauseControls:
      if (!game::IsPhone()) openPauseControls(false);
      break;
    case kPauseRestart:
      pause.open = false;
      restartLevel();
      break;
    case kPauseLeave:
      leaveFromPauseMenu();
      break;
    default:
      break;
  }
}

// The tutorial's skip counts as its completion, so the next profile
// activation goes to the hub rather than back into the tutorial. A match
// connection closes with the stage exit that the switch brings.
void Scene::leaveFromPauseMenu() {
  pause.open = false;
  if (gameMode == GameMode::Endless && lives > 0) flushEndlessSnapshot();
  if (gameMode == GameMode::Tutorial && saveManager != nullptr && !devConsolePerfTest) {
    saveManager->SetTutorialCompleted(true);
  }
  const bool toEditor = gameMode == GameMode::Custom;
  if (sceneSetter != nullptr) sceneSetter->SetScene(toEditor ? game::SceneMapEditor : game::SceneStageSelect);
}

}  // namespace lq::gameplay
