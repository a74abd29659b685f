// What the player changes on a standing tower: its level, its firing mode,
// its ultimate and its targeting.
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

constexpr double kReconfigureSeconds = 1.5;

bool validPin(const Tower& t) {
  const Enemy* e = t.SentinelPinTarget;
  return e != nullptr && !e->Dead && e->Health > 0 && e->Generation == t.SentinelPinTargetGen;
}

}  // namespace

std::int64_t Scene::towerUpgradePrice(const Tower& t) const {
  return static_cast<std::int64_t>(static_cast<double>(t.UpgradeCost()) * starUpgradeCostMult);
}

bool Scene::canUpgradeTower(const Tower& t) const {
  if (t.Def == nullptr || !t.CanUpgrade()) return false;
  if (custom.maxUpgrade >= 0 && custom.maxUpgrade <= t.Level) return false;
  return currency >= towerUpgradePrice(t);
}

bool Scene::upgradeTower(Tower* t) {
  if (t == nullptr || !canUpgradeTower(*t)) return false;
  currency -= towerUpgradePrice(*t);
  t->Upgrade();
  recordEvent("tower_upgrade", t->Def->ID);
  NotifyChallengeEvent("upgrade", t->Def->ID);
  ++matchStats.upgradeCount;
  return true;
}

void Scene::releaseSentinelPin(Tower* t) {
  if (Enemy* e = validPin(*t) ? t->SentinelPinTarget : nullptr; e != nullptr && e->SentinelPinnedBy == t) {
    e->SentinelPinned = false;
    e->SentinelPinnedBy = nullptr;
  }
  t->SentinelPinTarget = nullptr;
  t->SentinelPinTargetGen = 0;
  t->SentinelPinTimer = 0;
}

bool Scene::cycleTowerModeForPlayer(Tower* t, PlayerID seat) {
  if (seat > 1 || t == nullptr || t->OwnerID != seat || t->Reconfiguring || t->UltActive ||
      t->IsCorrupted() || t->Disabled || t->AvailableModes.size() < 2) {
    return false;
  }
  const auto& modes = t->AvailableModes;
  std::size_t next = 1;
  for (std::size_t i = 0; i < modes.size(); ++i) {
    if (modes[i] == t->ActiveMode) {
      next = (i + 1) % modes.size();
      break;
    }
  }
  if (t->Def != nullptr && t->Def->ID == "sentinel" && t->SentinelPinTarget != nullptr) {
    releaseSentinelPin(t);
  }
  t->Reconfiguring = true;
  t->ReconfigureTimer = kReconfigureSeconds;
  t->ReconfigureToMode = modes[next];
  return true;
}

bool Scene::activateTowerUltimate(Tower* t) {
  if (t == nullptr || t->Def == nullptr || !t->UltReady || t->UltActive) return false;
  if (t->Def->ID == "sentinel" && t->SentinelPinTarget != nullptr) releaseSentinelPin(t);
  t->ActivateUltimate();
  if (t->Def->ID == "nexus") recalculateNexusBuffsAndStats();
  return true;
}

void Scene::submitTowerTargetingChoice(Tower* t, data::TargetMode mode, std::int8_t filter) {
  if (t == nullptr || !towerTargetingAvailable(*t)) return;
  if (!guestSeat()) {
    t->TargetingOverride = mode;
    t->TargetFilter = filter;
    const bool remembered = gameMode != GameMode::Versus && gameMode != GameMode::Coop &&
                            gameMode != GameMode::Rogue;
    if (saveManager != nullptr && !devConsolePerfTest && remembered) {
      saveManager->SetTargetingMode(t->Def->ID, mode, filter);
    }
  }
  sendAction({.Type = ActionType::SetTargeting, .TowerID = t->ID, .TargetingMode = mode,
              .TargetingFilter = filter});
}

}  // namespace lq::gameplay
