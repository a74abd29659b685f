// The scene's entry for one engine tick: the frame step, the encounter-wide
// damage factor, presentation clocks, and the dispatch by state to the
// simulation tick. One Update advances the simulation by at most one step.
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

namespace {
constexpr double kFrameStep = 1.0 / 60;
}  // namespace

base::Status Scene::Update() {
  const double dt = replayMode ? replaySpeed * kFrameStep : kFrameStep;
  // Outside the roguelike nothing scales enemy damage encounter-wide.
  SetRogueDamageFactor(1.0);
  if (boss.active != nullptr) boss.healthBarAlpha = std::min(1.0, boss.healthBarAlpha + 2 * dt);
  time += dt;
  advanceBuildTimers(dt);
  if (state == GameState::Playing) updatePlaying(dt);
  return {};
}

}  // namespace lq::gameplay
