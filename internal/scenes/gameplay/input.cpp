// The player's build input, once per tick: the keyboard, mouse and
// controller become encounter actions. Consumers are asked in a fixed order
// and the first that takes a press ends the tick's handling, so one press
// never does two things.
#include <cmath>

#include "base/detmath.h"
#include "internal/game/layout.h"
#include "internal/game/screen.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/tower_roster.h"

namespace lq::gameplay {
namespace {

constexpr double kClickSlop = 5.0;
// Sidebar scroll per wheel unit, reference pixels.
constexpr double kWheelStep = 40;

bool onBattlefield(geom::Vec2 p) {
  const auto left = static_cast<double>(game::GameAreaX), top = static_cast<double>(game::GameAreaY);
  return p.X >= left && p.X <= left + static_cast<double>(game::GameAreaW) && p.Y >= top &&
         p.Y <= top + static_cast<double>(game::GameAreaH);
}

bool within(geom::Vec2 p, const SurfaceRect& r) {
  return r.W > 0 && r.H > 0 && p.X >= r.X && p.X <= r.X + r.W && p.Y >= r.Y && p.Y <= r.Y + r.H;
}

double facingTowards(const Tower& t, geom::Vec2 p) {
  return base::detmath::Atan2(p.Y - t.Pos.Y, p.X - t.Pos.X);
}

}  // namespace

// Edges of the tick: a controller with its virtual cursor presses with
// confirm and cancel.
struct Scene::pointerEdges {
  geom::Vec2 p;
  bool onField = false;
  bool primary = false, secondary = false;
  bool primaryRelease = false, secondaryRelease = false;
};

void Scene::handleInput(const BuildInputFrame& in) {
  cursorRefX = in.cursor.X;
  cursorRefY = in.cursor.Y;
  pointerEdges e;
  e.p = in.cursor;
  e.onField = onBattlefield(e.p);
  e.primary = in.leftPressed || (in.virtualCursorActive && in.GamepadPressed(GameAction::Confirm));
  e.secondary = in.rightPressed || (in.virtualCursorActive && in.GamepadPressed(GameAction::Cancel));
  e.primaryRelease = in.leftReleased;
  e.secondaryRelease = in.rightReleased;
  // A bark that took this tick's press keeps it from the battlefield.
  if (std::exchange(comms.compactInputUsed, false)) return;
  if (in.f3) perf.showProfiling = !perf.showProfiling;
  if (in.tab && !game::IsPhone() && pauseAndOpenStats()) return;
  // Input stays with a full transmission until its fade has run 0.05 s.
  if (comms.active && !usesCompactAriaBark() && comms.fadeTimer < 0.05) return;
  if (handleSynergyBadgeInput(in)) return;

  if (uiAnim.showKeybindHelp) {
    const GameAction dismissers[] = {GameAction::Upgrade,   GameAction::Sell,      GameAction::Ultimate,
                                     GameAction::UndoTower, GameAction::StartWave, GameAction::CycleMode,
                                     GameAction::TargetMode, GameAction::Pause};
    bool dismiss = in.leftPressed || in.rightPressed || in.hotkeys.anyJustPressed();
    for (GameAction a : dismissers) dismiss = dismiss || in.Pressed(a);
    if (dismiss) uiAnim.showKeybindHelp = false;
  }

  // The HUD's buttons and sidebar cells take a press before the field does.
  if (in.leftPressed && handleHUDClick(in.cursor.X, in.cursor.Y)) return;

  if (!e.onField) {
    if (e.primaryRelease || e.secondaryRelease) {
      sel.isDragging = false;
      cancelSentinelAim();
      return;
    }
    if (e.primary || e.secondary || sel.isDragging || sel.sentinelAimDragging) return;
  }

  handleBuildKeys(in);
  if (e.primary && handlePrimaryPress(e)) return;
  if (trackDrags(in, e)) return;
  if (e.secondary) handleSecondaryPress(e);
  handleTowerCommandKeys(in);
}

void Scene::handleBuildKeys(const BuildInputFrame& in) {
  const auto n = static_cast<std::int64_t>(sel.cachedUnlocked.size());
  auto current = [&]() -> std::int64_t {
    for (std::int64_t i = 0; i < n; ++i) {
      if (sel.cachedUnlocked[static_cast<std::size_t>(i)] == sel.tower) return i;
    }
    return -1;
  };
  if (in.Pressed(GameAction::NextTower) && n > 0) {
    selectTowerGridIndex(static_cast<std::size_t>((std::max<std::int64_t>(current(), 0) + 1) % n));
  }
  if (in.Pressed(GameAction::PrevTower) && n > 0) {
    const std::int64_t prev = current() - 1;
    selectTowerGridIndex(static_cast<std::size_t>(prev < 0 ? n - 1 : prev));
  }
  if (const auto [index, ok] = towerHotkeyPressedIndex(sel.cachedUnlocked, in.hotkeys); ok) {
    selectTowerGridIndex(static_cast<std::size_t>(index));
  }
  const bool panelWithTowers = sel.showingUpgradeUI && !sel.towers.empty();
  if (in.Pressed(GameAction::Upgrade) && panelWithTowers) upgradeAllSelected();
  if (in.Pressed(GameAction::Sell) && panelWithTowers) sellAllSelected();
  if (in.Pressed(GameAction::Ultimate) && panelWithTowers) ultimateAllSelected();
  if (in.lockKey && sel.towers.size() == 1 && sel.placed != nullptr) sel.placed->Locked = !sel.placed->Locked;
  if (in.Pressed(GameAction::UndoTower) && localUndoRemaining() > 0) undoLastPlacement();
  scrollTowerPanel(in.wheelY);
}

// The wheel scrolls the tower sidebar while the pointer is over it.
void Scene::scrollTowerPanel(double wheelY) {
  if (wheelY == 0 || game::IsPhone()) return;
  const auto [x, y] = cursorPosRef();
  if (!currentTowerGridLayout().panel.containsHalfOpen(x, y)) return;
  sel.panelScroll -= kWheelStep * wheelY;
  clampTowerPanelScroll();
}

bool Scene::handlePrimaryPress(const pointerEdges& e) {
  if (sel.showingUpgradeUI && sel.towers.size() == 1 && sel.placed != nullptr) {
    if (handleTargetingModalClick(e.p) || handleUpgradeClick(e.p)) return true;
  }
  if (handleMultiUpgradeClick(e.p)) return true;
  if (within(e.p, sel.enemyInfoPanelRect)) return true;
  if (!sel.sentinelAimDragging) {
    for (Tower* t : combat.towers) {
      const bool seatOK = !modeHasSeats() || (activePlayerID <= 1 && t->OwnerID == activePlayerID);
      if (t->Def == nullptr || t->Def->ID != "sentinel" || !t->SentinelAiming || !seatOK) continue;
      if (t->Pos.DistanceSq(e.p) < 4 * t->Def->Size * t->Def->Size) {
        beginSentinelAim(t, e.p);
        return false;
      }
    }
  }
  if (!sel.sentinelAimDragging) {
    sel.isDragging = true;
    sel.dragStart = sel.dragCurrent = e.p;
  }
  return false;
}

void Scene::beginSentinelAim(Tower* t, geom::Vec2 p) {
  sel.sentinelAimTower = t;
  sel.sentinelAimDragging = true;
  sel.sentinelAimOriginalFacing = t->SentinelFacing;
  sel.sentinelAimOriginalAiming = t->SentinelAiming;
  t->SentinelFacing = facingTowards(*t, p);
}

void Scene::cancelSentinelAim() {
  if (Tower* t = sel.sentinelAimTower; t != nullptr && sel.sentinelAimDragging) {
    t->SentinelFacing = sel.sentinelAimOriginalFacing;
    t->SentinelAiming = sel.sentinelAimOriginalAiming;
  }
  sel.sentinelAimTower = nullptr;
  sel.sentinelAimDragging = false;
  sel.sentinelAimOriginalFacing = 0;
  sel.sentinelAimOriginalAiming = false;
}

// Answers true when the tick's handling stops here.
bool Scene::trackDrags(const BuildInputFrame& in, const pointerEdges& e) {
  if (sel.sentinelAimDragging && sel.sentinelAimTower != nullptr) {
    Tower* t = sel.sentinelAimTower;
    t->SentinelFacing = facingTowards(*t, e.p);
    if (e.primaryRelease || e.secondaryRelease) {
      t->SentinelAiming = false;
      sel.sentinelAimTower = nullptr;
      sel.sentinelAimDragging = false;
      sel.sentinelAimOriginalFacing = 0;
      sel.sentinelAimOriginalAiming = false;
      sendAction({.Type = ActionType::SentinelAim, .TowerID = t->ID, .TargetPosX = e.p.X,
                  .TargetPosY = e.p.Y});
    }
    return true;
  }
  if (!sel.isDragging) return false;
  sel.dragCurrent = e.p;
  const bool controllerClick = in.virtualCursorActive && in.GamepadPressed(GameAction::Confirm);
  if (e.primaryRelease || controllerClick) {
    sel.isDragging = false;
    if (sel.dragStart.DistanceSq(e.p) < kClickSlop * kClickSlop) {
      clickAt(e.p);
    } else {
      selectTowersInRect(sel.dragStart.X, sel.dragStart.Y, e.p.X, e.p.Y);
    }
  }
  return false;
}

void Scene::clickAt(geom::Vec2 p) {
  for (Tower* t : combat.towers) {
    if (t->Def != nullptr && t->Pos.DistanceSq(p) < t->Def->Size * t->Def->Size) {
      selectTower(t);
      sel.selectedEnemy = nullptr;
      return;
    }
  }
  if (sel.showingUpgradeUI) return clearSelection();
  if (Enemy* enemy = findSelectableEnemyAt(p.X, p.Y); enemy != nullptr) {
    sel.selectedEnemy = enemy;
    uiAnim.enemyInfoSlide = 0;
    return;
  }
  if (sel.selectedEnemy != nullptr) {
    sel.selectedEnemy = nullptr;
    return;
  }
  tryPlaceSelectedTower(p);
}

void Scene::tryPlaceSelectedTower(geom::Vec2 p) {
  const data::TowerDef* def = data::GetTower(sel.tower);
  if (def == nullptr) return;
  const bool heroTaken = def->IsHero && heroTower != nullptr;
  if (!canPlaceTowerForPlayer(p.X, p.Y, activePlayerID) || heroTaken) return playSound(kSoundUICancel);
  const std::int64_t price = towerModCost(*def);
  if (currency < price) return playSound(kSoundUICancel);
  if (guestSeat()) {
    sendAction({.Type = ActionType::PlaceTower, .TowerDefID = def->ID, .PosX = p.X, .PosY = p.Y});
    sel.previewActive = false;
    return;
  }
  if (placeTowerCore(def, p.X, p.Y, price) != nullptr) sel.previewActive = false;
}

void Scene::handleSecondaryPress(const pointerEdges& e) {
  Tower* t = sel.placed;
  const bool aimable = t != nullptr && t->Def != nullptr && t->Def->ID == "sentinel" &&
                       sel.towers.size() == 1 && (!modeHasSeats() || t->OwnerID == activePlayerID);
  if (!aimable) return clearSelection();
  beginSentinelAim(t, e.p);
  t->SentinelAiming = true;
}

void Scene::handleTowerCommandKeys(const BuildInputFrame& in) {
  if (in.Pressed(GameAction::CycleMode)) {
    for (Tower* t : sel.towers) {
      if (!guestSeat()) cycleTowerModeForPlayer(t, activePlayerID);
      sendAction({.Type = ActionType::CycleTowerMode, .TowerID = t->ID});
    }
  }
  if (in.Pressed(GameAction::TargetMode) && sel.placed != nullptr && !sel.towers.empty()) {
    Tower* chosen = towerTargetingAvailable(*sel.placed) ? sel.placed : nullptr;
    for (Tower* t : sel.towers) {
      if (chosen == nullptr && towerTargetingAvailable(*t)) chosen = t;
    }
    if (chosen != nullptr) {
      uiAnim.targetingModal = !uiAnim.targetingModal;
      uiAnim.targetingTower = chosen;
    }
  }
  if (in.Pressed(GameAction::SelectSame) && sel.showingUpgradeUI && sel.placed != nullptr) {
    selectAllSameType(sel.placed);
    return;  // the same press never also calls a wave
  }
  if (in.Pressed(GameAction::StartWave)) handleStartWaveKey();
}

void Scene::handleStartWaveKey() {
  if (gameMode == GameMode::HeroShowcase || gameMode == GameMode::Versus) return;
  if (!canSpawnNextWave()) {
    if (moreWavesRemain()) playSound(kSoundUICancel);
    showWaveSlotsFullMessage();
    return;
  }
  if (!guestSeat()) callNextWave();
  sendAction({.Type = ActionType::StartWave});
}

}  // namespace lq::gameplay
