// The encounter's release: everything of the finished encounter goes back to
// the shared pools or is emptied in place, keeping storage for the next one.
// It runs early in stage entry and again in stage exit; a second run finds
// nothing to do.
#include "internal/scenes/gameplay/pools.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

// Empties a list of pooled objects: each goes back in its zero state.
template <typename T>
void returnAll(std::vector<T*>& live, FreeList<T>& pool) {
  for (T*& obj : live) {
    if (obj == nullptr) continue;
    *obj = T{};
    pool.Give(obj);
    obj = nullptr;
  }
  live.clear();
}

}  // namespace

void Scene::releaseEncounterState() {
  mcpFrozen = false;
  capacityFrozen = false;
  capacityFreeze = {};
  combat.stopWorkers();
  combat.releaseAll();
  releaseSynergyCapacityReferences();
  releaseBuildActions();
  releaseEnemiesAndWaves();
  returnAll(damageNumbers, damageNumberFreeList());
  returnAll(impactEffects, impactEffectFreeList());
  paths.clear();
  corePositions.clear();
  hazards.clear();
  waves.clear();
  releaseProceduralWaveStorage();
  scoreSkill = {};
  musicReactive = {};
  clearScreenShake();
  splashRings.clear();
  explosions.Clear();
  if (particles != nullptr) particles->Clear();
  releaseRouteCache();
  resetEndScreenCapacityState();
  // A played recording is spent; one staged for the coming entry stays.
  if (replayMode) replayData.clear();
  replayMode = false;
  replayHeader.reset();
}

}  // namespace lq::gameplay
