#include "internal/scenes/gameplay/scene.h"

#include "internal/scenes/gameplay/pools.h"

namespace lq::gameplay {
namespace {

NullCompanion nullCompanion;
NullPresentation nullPresentation;

}  // namespace

Scene::Scene() : companion(&nullCompanion), presentation(&nullPresentation) {}

Scene::~Scene() { OnExit(); }

DamageNumber* Scene::acquireDamageNumber() {
  return acquirePooled(damageNumbers, damageNumberFreeList(), capacityFrozen,
                       capacityPlan.DamageNumbers, 30);
}

ImpactEffect* Scene::acquireImpactEffect() {
  return acquirePooled(impactEffects, impactEffectFreeList(), capacityFrozen,
                       capacityPlan.ImpactEffects, 32);
}

}  // namespace lq::gameplay
