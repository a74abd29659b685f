// Presses on the upgrade panels. Selling from a panel takes a second press
// within three seconds: a stray click never costs the player a tower.
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/scene_clock.h"
#include "internal/scenes/gameplay/upgrade_panel_layout.h"

namespace lq::gameplay {
namespace {

constexpr double kSellConfirmSeconds = 3.0;

bool inside(geom::Vec2 p, double x, double y, double w, double h) {
  return p.X >= x && p.X <= x + w && p.Y >= y && p.Y <= y + h;
}

}  // namespace

bool Scene::towerTargetingAvailable(const Tower& t) const {
  return t.Def != nullptr &&
         (gameMode == GameMode::Rogue || gameMode == GameMode::Versus || t.ManualTargetUnlock);
}

bool Scene::sellConfirmOpen() const { return windowOpen(time - sel.sellArmedAt, kSellConfirmSeconds); }

void Scene::disarmSell() {
  sel.sellArmedTower = nullptr;
  sel.sellArmedAt = 0;
  sel.sellAllArmed = false;
}

bool Scene::handleUpgradeClick(geom::Vec2 p) {
  if (sel.placed == nullptr) return false;
  const upgradePanelLayout l = desktopUpgradePanelLayout(*sel.placed);
  return handleUpgradeClickAt(p, l.X, l.Y, l.W, l.RowH);
}

bool Scene::handleUpgradeClickAt(geom::Vec2 p, double x, double y, double w, double h) {
  Tower* t = sel.placed;
  if (t == nullptr) return false;
  const upgradePanelRows rows = upgradePanelRowTops(*t, y, h);
  auto row = [&](double top) { return inside(p, x + 10, top, w - 20, h); };
  const Action about{.TowerID = t->ID};
  auto send = [&](ActionType type) {
    Action a = about;
    a.Type = type;
    sendAction(a);
  };

  if (row(rows.upgrade)) {
    if (guestSeat()) {
      send(ActionType::UpgradeTower);
    } else if (upgradeTower(t)) {
      playSound(kSoundUpgrade);
      send(ActionType::UpgradeTower);
    }
    return true;
  }
  if (rows.hasMode && row(rows.mode)) {
    if (!guestSeat()) cycleTowerModeForPlayer(t, activePlayerID);
    send(ActionType::CycleTowerMode);
    return true;
  }
  if (rows.hasTargeting && row(rows.targeting)) {
    uiAnim.targetingModal = !uiAnim.targetingModal;
    uiAnim.targetingTower = t;
    return true;
  }
  if (row(rows.ultimate)) {
    if (!guestSeat() && t->UltReady && activateTowerUltimate(t)) playSound(kSoundUltimate);
    send(ActionType::TowerUltimate);
    return true;
  }
  if (row(rows.sell)) {
    if (t->Locked) return true;
    if (sel.sellArmedTower == t && sellConfirmOpen()) {
      disarmSell();
      if (!guestSeat()) sellTower(t);
      clearSelection();
      send(ActionType::SellTower);
    } else {
      sel.sellArmedTower = t;
      sel.sellArmedAt = time;
    }
    return true;
  }
  disarmSell();
  return false;
}

bool Scene::handleMultiUpgradeClick(geom::Vec2 p) {
  if (!sel.showingUpgradeUI || sel.towers.size() < 2) return false;
  const multiUpgradeLayout l = multiUpgradePanelLayout();
  if (!inside(p, l.X, l.Y, l.W, l.H)) return false;
  if (inside(p, l.CloseX, l.CloseY, l.CloseSize, l.CloseSize)) {
    clearSelection();
    return true;
  }
  auto row = [&](double top) { return inside(p, l.RowX, top, l.RowW, l.RowH); };
  if (row(l.UpgradeY)) {
    sel.sellAllArmed = false;
    upgradeAllSelected();
  } else if (row(l.UltimateY)) {
    sel.sellAllArmed = false;
    ultimateAllSelected();
  } else if (row(l.SellY)) {
    if (sel.sellAllArmed && sellConfirmOpen()) {
      sel.sellAllArmed = false;
      sellAllSelected();
    } else {
      sel.sellAllArmed = true;
      sel.sellArmedAt = time;
    }
  } else {
    sel.sellAllArmed = false;
  }
  return true;
}

}  // namespace lq::gameplay
