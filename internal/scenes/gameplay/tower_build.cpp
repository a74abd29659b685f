// Building a tower: its price for this encounter, and the placement itself
// with everything that follows from it (owner, hero slot, statistics, the
// undo window, the developer event and the recorded action). The caller has
// checked the spot and the price; placement re-checks neither.
#include <cmath>

#include "internal/scenes/gameplay/hud_numbers.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {
constexpr double kUndoSeconds = 3.0;
}  // namespace

std::int64_t Scene::towerModCost(const data::TowerDef& def) const {
  std::int64_t cost = truncToInt(static_cast<double>(def.Cost) * dailyMods.TowerCostMult * starCostMult);
  if (gameMode != GameMode::Rogue) return cost;
  if (rogue.encounterCfg != nullptr && rogue.encounterCfg->AscensionMods) {
    cost = truncToInt(static_cast<double>(cost) * rogue.encounterCfg->AscensionMods->TowerCostMult);
  }
  // Read at the moment of asking, so the price follows a wave starting or
  // ending.
  return truncToInt(std::ceil(rogueAnomalyTowerCostMult() * static_cast<double>(cost)));
}

Tower* Scene::placeTowerCore(const data::TowerDef* def, double x, double y, std::int64_t cost) {
  if (def == nullptr) return nullptr;
  Tower* t = combat.placeTowerCore(def, cost, x, y, currency);
  if (t == nullptr) return nullptr;
  if (modeHasSeats()) {
    t->OwnerID = activePlayerID;
    t->statsSourceStorage.OwnerID = activePlayerID;
  }
  initializeHeroTower(t);
  onHeroTowerDeployed(t);
  recalculateSynergies();
  NotifyChallengeEvent("place", def->ID);
  scoreSkill.towerTypes[def->ID] = true;
  matchStats.currencySpent += cost;
  playSound(kSoundPlace);
  sendAction({.Type = ActionType::PlaceTower, .TowerDefID = def->ID, .PosX = x, .PosY = y,
              .TowerID = t->ID});
  undo = {.tower = t, .placedTime = time, .cost = cost, .buttonTimer = kUndoSeconds};
  sampleEndScreenTimelineMode(false, true);
  recordEvent("tower_place", def->ID);
  return t;
}

}  // namespace lq::gameplay
