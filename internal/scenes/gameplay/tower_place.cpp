// A build request becomes a live tower: numbered, owned, loaded, given its
// star and mastery factors, listed, and charged for. The caller has checked
// the spot and the price already.
#include <algorithm>

#include "internal/scenes/gameplay/combat.h"
#include "internal/spatial/grid.h"

namespace lq::gameplay {
namespace {

constexpr double kTowerGridCell = 100;
constexpr std::int64_t kTowerGridEntities = 4096;
constexpr std::size_t kTowerQueryRoom = 512;

}  // namespace

Tower* Combat::placeTowerCore(const data::TowerDef* def, std::int64_t cost, double x, double y,
                              std::int64_t& currency) {
  Tower* t = acquireTower(def, x, y, world.dailyMods);
  if (t == nullptr) return nullptr;
  t->ID = ++nextTowerID;
  t->IsEndlessMode = world.gameMode == kModeEndless;
  t->EndlessWaveNum = world.waveNumber;
  t->XPLevelAchievements = world.achievements;
  t->statsSourceStorage = {.InstanceID = t->ID, .OwnerID = t->OwnerID, .Def = def, .live = t};
  t->statsSource = &t->statsSourceStorage;
  if (world.gameMode != kModeTutorialChallenge) applyPreparedTowerLoadout(t, def->ID);
  if (world.gameMode == kModeRoguelike) t->ManualTargetUnlock = true;
  const bool plainStars =
      world.gameMode == kModeTutorialChallenge || world.gameMode == kModeHeroShowcase;
  t->StarDamageMult = plainStars ? 1 : world.starDamageMult;
  t->StarRangeMult = plainStars ? 1 : world.starRangeMult;
  t->StarFireRateMult = plainStars ? 1 : world.starFireRateMult;
  const bool perksApply = world.gameMode != kModeTutorialChallenge && world.gameMode != kModeVersus;
  if (perksApply) t->MasteryXPMult = world.masteryXPGainMult;
  if (world.rogueArmorPierceBonus > 0) {
    t->ArmorPiercing = std::min(t->ArmorPiercing + world.rogueArmorPierceBonus, 1.0);
  }
  if (world.rogueBonusCritChance > 0) t->CritChance += world.rogueBonusCritChance;
  t->recalculateStats();
  if (perksApply && world.veteranStartLevel > 1 && t->XPLevel < world.veteranStartLevel) {
    t->AwardTowerXP(xpForLevel(world.veteranStartLevel, t->IsEndlessMode) - t->XP);
  }
  if (def->ID == "sentinel") {
    t->SentinelAiming = true;
    t->SentinelFacing = 0;
  }
  towers.push_back(t);
  towerGridDirty = true;
  currency -= cost;
  return t;
}

void Combat::ensureTowerSpatialGrid() {
  if (!towerGrid) {
    towerGrid.emplace(spatial::NewSpatialGridWithCapacity(world.canvasWidth, world.canvasHeight,
                                                          kTowerGridCell, kTowerGridEntities));
  }
  if (towerQueryResults.capacity() < kTowerQueryRoom) towerQueryResults.reserve(kTowerQueryRoom);
  if (!towerGridDirty && towerGridCount == static_cast<std::int64_t>(towers.size())) return;
  towerGrid->Clear();
  for (const Tower* t : towers) towerGrid->InsertPrepared(t->Pos.X, t->Pos.Y);
  towerGridDirty = false;
  towerGridCount = static_cast<std::int64_t>(towers.size());
}

}  // namespace lq::gameplay
