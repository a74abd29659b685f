// The scene's entry for one engine tick: the frame step, the encounter-wide
// damage factor, presentation clocks, and the dispatch by state to the
// simulation tick. One Update advances the simulation by at most one step.
// Moving things are snapshotted before it, for drawing between ticks, and the
// route cache is brought up to date after it.
#include "internal/game/screen.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

namespace {
constexpr double kFrameStep = 1.0 / 60;
// The lattice drifts 20 reference pixels per second of game time and wraps
// at its spacing.
constexpr double kGridDrift = 20;
constexpr double kGridWrap = 80;
}  // namespace

base::Status Scene::Update() {
  if (entryRefused) {
    leaveRefusedEntry();
    return {};
  }
  // Once armed, the encounter's stores are checked against their prepared
  // capacities after every frame update, whichever way it ends.
  struct observeCapacityOnExit {
    Scene& scene;
    ~observeCapacityOnExit() { scene.observeEncounterCapacityFreeze(); }
  } observeCapacity{*this};
  const double dt = replayMode ? replaySpeed * kFrameStep : kFrameStep;
  snapshotInterpolationState();
  // Outside the roguelike nothing scales enemy damage encounter-wide.
  SetRogueDamageFactor(1.0);
  // The report's input runs while a result shows, also while the automation
  // holds the simulation; a retry or next stage starts afresh next tick.
  if (state == GameState::Victory || state == GameState::Defeat) {
    updateTabbedEndScreen(readEndScreenInput());
    if (state != GameState::Victory && state != GameState::Defeat) return {};
  }
  // Frozen by the developer automation: the simulation advances only by its
  // stepped ticks, while the frame keeps drawing.
  if (mcpFrozen) return {};
  if (boss.active != nullptr) boss.healthBarAlpha = std::min(1.0, boss.healthBarAlpha + 2 * dt);
  time += dt;
  tickInput = actions != nullptr ? readBuildInput() : BuildInputFrame{};
  const BuildInputFrame& in = tickInput;
  // The briefing takes the tick in place of play, at the unscaled step.
  if (state == GameState::Briefing) {
    perf.soundsThisFrame = 0;
    updateBriefing(kFrameStep, in);
    return {};
  }
  // The pause menu's keys come next; while it is open nothing else runs,
  // and a finger on the tablet's tower panel lets go.
  if (updatePauseMenuFrame(dt, in)) {
    phone.towerPanel.touchActive = false;
    phone.towerPanel.dragging = false;
    return {};
  }
  const bool inputOpen = state == GameState::Playing || state == GameState::Paused;
  if (game::IsTablet() && inputOpen && !replayMode) {
    collectTouches();
    updateTabletTowerPanelTouch();
  }
  advanceBuildTimers(dt);
  gridOffset += kGridDrift * dt * gameSpeed;
  if (gridOffset > kGridWrap) gridOffset -= kGridWrap;
  if (inputOpen && !replayMode && !mcpFrozen) handleBuildInput();
  advanceHUDPresentation(dt);
  if (state == GameState::Playing) {
    advanceSynergyBadge();
    updatePlaying(dt);
  }
  if (drawsFrames) {
    ensurePathCache();
    if (pathCacheDirty && pathCache != nullptr) renderPathCache();
  }
  return {};
}

}  // namespace lq::gameplay
