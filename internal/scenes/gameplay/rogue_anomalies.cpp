// What the anomalies of a roguelike run change in the encounter: so far the
// price of towers under "surge_pricing".
#include <algorithm>

#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

const rogue::AnomalyInstance* Scene::rogueAnomaly(std::string_view id) const {
  if (gameMode != GameMode::Rogue || rogue.encounterCfg == nullptr) return nullptr;
  for (const rogue::AnomalyInstance& a : rogue.encounterCfg->Anomalies) {
    if (a.ID == id) return &a;
  }
  return nullptr;
}

bool Scene::rogueWaveInProgress() const {
  return waveMgr.isActive || waveMgr.activeLen > 0 || !enemies.empty() || waveMgr.pendingWaveClear;
}

double Scene::rogueAnomalyTowerCostMult() const {
  const rogue::AnomalyInstance* surge = rogueAnomaly("surge_pricing");
  if (surge == nullptr || !rogueWaveInProgress()) return 1;
  // NaN counts as no surge.
  return 1 + (surge->Intensity == surge->Intensity ? std::clamp(surge->Intensity, 0.0, 2.0) : 0.0);
}

}  // namespace lq::gameplay
