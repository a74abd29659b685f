// What the player has chosen on the field: the tower type to build, the
// selected towers and their panels' arming, a rectangle or Sentinel drag in
// progress, the enemy whose card is shown; and the last placement that can
// still be taken back.
#pragma once

#include <cstdint>
#include <vector>

#include "internal/data/towers.h"
#include "internal/geom/geom.h"

namespace lq::gameplay {

struct Tower;
struct Enemy;

// A rectangle in reference pixels as the HUD last drew it.
struct SurfaceRect {
  double X = 0, Y = 0, W = 0, H = 0;
};

struct selectionState {
  data::TowerID tower;   // the type to build; empty for none
  double towerTime = 0;  // seconds since tower last changed
  Tower* placed = nullptr;  // the tower whose single panel shows
  std::vector<Tower*> towers;  // selected, in selection order
  bool showingUpgradeUI = false;
  std::vector<data::TowerID> cachedUnlocked;  // the build roster, sidebar order
  double panelScroll = 0;
  data::TowerID hoveredPanelTower;  // the sidebar cell under the pointer this frame
  double hoveredPanelY = 0;         // that cell's top
  geom::Vec2 preview;
  bool previewActive = false;
  bool isDragging = false;
  geom::Vec2 dragStart, dragCurrent;
  Tower* sentinelAimTower = nullptr;
  bool sentinelAimDragging = false;
  double sentinelAimOriginalFacing = 0;
  bool sentinelAimOriginalAiming = false;
  Enemy* selectedEnemy = nullptr;
  SurfaceRect enemyInfoPanelRect;
  Tower* sellArmedTower = nullptr;
  double sellArmedAt = 0;
  bool sellAllArmed = false;
};

// The last placement that can still be undone.
struct undoState {
  Tower* tower = nullptr;
  double placedTime = 0;
  std::int64_t cost = 0;
  double buttonTimer = 0;  // seconds the undo stays offered
};

// The panels' animation state the build input reads and writes.
struct uiAnimState {
  bool showKeybindHelp = false;
  bool targetingModal = false;
  Tower* targetingTower = nullptr;
  double targetingSlide = 0;  // 0..1 slide-in of the targeting dialog
  double upgradePanelSlide = 0;
  double enemyInfoSlide = 0;
  // The HUD's eased credits and lives, their change flashes, the sidebar's
  // rebuild flag and the pause overlay's fade.
  double displayedCurrency = 0;
  double displayedLives = 0;
  std::int64_t lastCurrency = 0;
  std::int64_t lastLives = 0;
  double currencyFlashTimer = 0;
  double livesFlashTimer = 0;
  bool towerSidebarDirty = true;
  double pauseFadeAlpha = 0;
};

}  // namespace lq::gameplay
