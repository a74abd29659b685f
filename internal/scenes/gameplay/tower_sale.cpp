// A tower leaves the field: sold for part of what was spent on it, or taken
// back in full within three seconds of placing it, before it was upgraded or
// fired its ultimate.
#include <algorithm>

#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/scene_clock.h"

namespace lq::gameplay {
namespace {

constexpr double kUndoSeconds = 3.0;
constexpr double kRecyclerRefund = 0.9;

template <typename T>
void forget(std::vector<T*>& list, const T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// The tower's statistics outlive it: the record keeps its last numbers, and
// nothing it pointed at is reached through it any more.
void releaseTowerEncounterReferences(Tower* t) {
  towerStatsSource* s = t->statsSource;
  if (s != nullptr && s->live == t) {
    syncStatsSource(*s);
    s->live = nullptr;
  }
  returnOvertureOrbitalBuffer(t);
  t->Target = nullptr;
  t->CorruptFixationTarget = nullptr;
  t->SentinelPinTarget = nullptr;
}

}  // namespace

std::int64_t Scene::towerSellValue(const Tower* t) const {
  if (t == nullptr || t->Def == nullptr) return 0;
  const double m = recyclerActive && t->Level >= kMaxTowerLevel ? kRecyclerRefund : sellRefundMult;
  auto share = [m](std::int64_t price) {
    return static_cast<std::int64_t>(static_cast<double>(price) * m);
  };
  std::int64_t refund = share(t->Def->Cost);
  const std::int64_t levels = std::clamp<std::int64_t>(t->Level, 0, kMaxTowerLevel);
  for (std::int64_t i = 0; i < levels; ++i) refund += share(t->Def->UpgradeCost[static_cast<std::size_t>(i)]);
  return refund;
}

Tower* Scene::removeRuntimeTowerAt(std::int64_t index) {
  if (index < 0 || index >= static_cast<std::int64_t>(combat.towers.size())) return nullptr;
  auto it = combat.towers.begin() + index;
  Tower* t = *it;
  combat.towers.erase(it);
  releaseTowerEncounterReferences(t);
  combat.markTowersChanged();
  return t;
}

// A tower that has left the field leaves every selection and hand-off that
// named it, so no later press can sell, upgrade or aim it a second time.
void Scene::forgetRemovedTower(const Tower* t) {
  forget(sel.towers, t);
  if (sel.placed == t) sel.placed = nullptr;
  if (sel.sellArmedTower == t) sel.sellArmedTower = nullptr;
  if (sel.sentinelAimTower == t) {
    sel.sentinelAimTower = nullptr;
    sel.sentinelAimDragging = false;
  }
  if (uiAnim.targetingTower == t) {
    uiAnim.targetingTower = nullptr;
    uiAnim.targetingModal = false;
  }
  if (heroTower == t) {
    heroTower = nullptr;
    refreshTowerRosterSelection();
  }
  if (undo.tower == t) undo.tower = nullptr;
}

void Scene::removeTower(const Tower* t) {
  const auto it = std::find(combat.towers.begin(), combat.towers.end(), t);
  if (it != combat.towers.end()) removeRuntimeTowerAt(it - combat.towers.begin());
  forgetRemovedTower(t);
  recalculateSynergies();
}

void Scene::sellTower(Tower* t) {
  if (t == nullptr) return;
  const std::string_view type = t->Def != nullptr ? std::string_view(t->Def->ID) : std::string_view();
  recordEvent("tower_sell", type);
  playSound(kSoundPlace);
  currency += towerSellValue(t);
  NotifyChallengeEvent("sell", type);
  // The report keeps the sold tower's numbers, and its curve steps at the
  // moment of the sale.
  sampleEndScreenTimelineMode(false, true);
  accumulateSoldTowerStats(t);
  removeTower(t);
  sampleEndScreenTimelineMode(false, true);
  sel.placed = nullptr;
  sel.showingUpgradeUI = false;
}

double Scene::localUndoRemaining() const {
  const Tower* t = undo.tower;
  if (t == nullptr || undo.buttonTimer <= 0 || t->Level > 0 || t->UltActive) return 0;
  const double elapsed = time - undo.placedTime;
  if (!windowOpen(elapsed, kUndoSeconds)) return 0;
  const double left = kUndoSeconds - elapsed;
  return guestSeat() ? left : std::min(left, undo.buttonTimer);
}

void Scene::undoLastPlacement() {
  if (localUndoRemaining() <= 0) return;
  Tower* t = undo.tower;
  const Action action{.Type = ActionType::UndoPlacement, .TowerID = t->ID};
  if (guestSeat()) {
    undo.buttonTimer = 0;
    sendAction(action);
    return;
  }
  const std::int64_t refund = undo.cost;
  removeTower(t);
  currency += refund;
  clearSelection();
  undo.tower = nullptr;
  undo.buttonTimer = 0;
  sendAction(action);
}

}  // namespace lq::gameplay
