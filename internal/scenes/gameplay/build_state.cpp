// The build state's life within an encounter: fresh at entry with the
// profile's hero and the roster, aged by the frame, and let go at release
// (the storage of its lists is kept for the next encounter).
#include <algorithm>

#include "internal/data/towers.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/scene_clock.h"

namespace lq::gameplay {

void Scene::releaseBuildActions() {
  clearSelection();
  sel.tower.clear();
  sel.towerTime = 0;
  sel.cachedUnlocked.clear();
  sel.panelScroll = 0;
  sel.isDragging = false;
  sel.sentinelAimTower = nullptr;
  sel.sentinelAimDragging = false;
  sel.sentinelAimOriginalFacing = 0;
  sel.sentinelAimOriginalAiming = false;
  sel.enemyInfoPanelRect = {};
  undo = {};
  uiAnim = {};
  heroTower = nullptr;
  escalation.active.clear();
  escalation.choices.fill(nullptr);
  escalation.picking = escalation.showPurge = false;
  escalation.pickedForWave = escalation.score = 0;
  escalation.multiplier = 0;
  challenge.rewardGiven = challenge.abilityUsed = challenge.synergyActive = false;
  challenge.soldTower = challenge.upgradedTower = false;
  challenge.placedTowers.clear();
  challenge.livesLost = 0;
}

void Scene::enterBuildActions() {
  releaseBuildActions();
  resetActiveSynergyStorage();
  synergyBadge = {};
  loadSynergyProgress();
  loadSelectedHeroForLevel();
  loadActiveEvolutionPaths();
  snapshotSynergyRunStartXP();
  const std::size_t rosterRoom = data::TowerTable().size() + 1;
  unlockedTowerScratch.reserve(rosterRoom);
  unlockedTowerSourceScratch.reserve(rosterRoom);
  escalation.active.reserve(data::EscalationPool().size());
  escalationCandidates.reserve(data::EscalationPool().size());
  sel.cachedUnlocked.reserve(rosterRoom);
  if (gameMode == GameMode::TutorialChallenge) initChallenge();
  ensureOpeningHeroCurrency();
  refreshTowerRosterSelection();
}

// The panels slide in over 0.2 s (the targeting dialog over 0.15 s) and out
// over 0.15 s.
void Scene::advanceBuildTimers(double dt) {
  sel.towerTime += dt;
  const bool singlePanel = sel.showingUpgradeUI && sel.placed != nullptr;
  uiAnim.upgradePanelSlide = singlePanel ? std::min(1.0, uiAnim.upgradePanelSlide + dt / 0.2)
                                         : std::max(0.0, uiAnim.upgradePanelSlide - dt / 0.15);
  uiAnim.targetingSlide = uiAnim.targetingModal ? std::min(1.0, uiAnim.targetingSlide + dt / 0.15)
                                                : std::max(0.0, uiAnim.targetingSlide - dt / 0.15);
  if (undo.tower != nullptr) {
    undo.buttonTimer -= dt;
    if (countdownDone(undo.buttonTimer)) {
      undo.buttonTimer = 0;
      undo.tower = nullptr;
    }
  }
}

}  // namespace lq::gameplay
