// Selecting towers (one by click, several by rectangle or by type) and the
// commands that act on the whole selection at once.
#include <algorithm>

#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

bool Scene::selectableTower(const Tower* t) const {
  if (t == nullptr) return false;
  if (!modeHasSeats()) return true;
  return activePlayerID <= 1 && t->OwnerID == activePlayerID;
}

void Scene::clearSelection() {
  sel.towers.clear();
  sel.placed = nullptr;
  sel.showingUpgradeUI = false;
  sel.previewActive = false;
  sel.selectedEnemy = nullptr;
  sel.sellArmedTower = nullptr;
  sel.sellAllArmed = false;
  sel.sellArmedAt = 0;
  uiAnim.targetingModal = false;
}

void Scene::selectTower(Tower* t) {
  if (!selectableTower(t)) return;
  if (sel.placed != nullptr && sel.placed != t) uiAnim.upgradePanelSlide = 0;
  clearSelection();
  sel.towers.push_back(t);
  sel.placed = t;
  sel.showingUpgradeUI = true;
}

void Scene::finishMultiSelection() {
  if (sel.towers.empty()) return;
  sel.showingUpgradeUI = true;
  if (sel.towers.size() == 1) sel.placed = sel.towers.front();
}

void Scene::selectTowersInRect(double x1, double y1, double x2, double y2) {
  clearSelection();
  const double left = std::min(x1, x2), right = std::max(x1, x2);
  const double top = std::min(y1, y2), bottom = std::max(y1, y2);
  for (Tower* t : combat.towers) {
    const bool inside = t->Pos.X >= left && t->Pos.X <= right && t->Pos.Y >= top && t->Pos.Y <= bottom;
    if (inside && selectableTower(t)) sel.towers.push_back(t);
  }
  finishMultiSelection();
}

void Scene::selectAllSameType(Tower* kind) {
  if (kind == nullptr || kind->Def == nullptr) return;
  const data::TowerDef* def = kind->Def;
  clearSelection();
  for (Tower* t : combat.towers) {
    if (t->Def != nullptr && t->Def->ID == def->ID && selectableTower(t)) sel.towers.push_back(t);
  }
  finishMultiSelection();
}

bool Scene::upgradeAllSelected() {
  if (guestSeat()) {
    for (const Tower* t : sel.towers) sendAction({.Type = ActionType::UpgradeTower, .TowerID = t->ID});
    return true;
  }
  bool any = false;
  for (Tower* t : sel.towers) {
    if (!upgradeTower(t)) continue;
    sendAction({.Type = ActionType::UpgradeTower, .TowerID = t->ID});
    any = true;
  }
  if (any) playSound(kSoundUpgrade);
  return any;
}

void Scene::sellAllSelected() {
  for (std::size_t i = 0; i < sel.towers.size();) {
    Tower* t = sel.towers[i];
    if (t->Locked || guestSeat()) {
      if (!t->Locked) sendAction({.Type = ActionType::SellTower, .TowerID = t->ID});
      ++i;
      continue;
    }
    sendAction({.Type = ActionType::SellTower, .TowerID = t->ID});
    sellTower(t);  // leaves the selection, so the same index holds the next tower
  }
  clearSelection();
}

bool Scene::ultimateAllSelected() {
  if (guestSeat()) {
    for (const Tower* t : sel.towers) sendAction({.Type = ActionType::TowerUltimate, .TowerID = t->ID});
    return true;
  }
  bool any = false;
  for (Tower* t : sel.towers) {
    if (!t->UltReady || !activateTowerUltimate(t)) continue;
    sendAction({.Type = ActionType::TowerUltimate, .TowerID = t->ID});
    any = true;
  }
  if (any) playSound(kSoundUltimate);
  return any;
}

}  // namespace lq::gameplay
