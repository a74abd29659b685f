// The encounter's one report to the profile's lifetime statistics, sent when
// the result is decided.
#include "internal/scenes/gameplay/lifetime_report.h"

#include <algorithm>

#include "internal/data/enemies.h"
#include "internal/data/towers.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

void LifetimeReportTables::Clear() {
  towerTypeCount_ = 0;
  towerDamage_.Clear();
  enemyKills_.Clear();
}

void LifetimeReportTables::AddTowerType(std::string_view name) {
  const auto listed = towerTypes_.begin() + static_cast<std::ptrdiff_t>(towerTypeCount_);
  if (std::find(towerTypes_.begin(), listed, name) != listed) return;
  if (towerTypeCount_ < kTowerKinds) towerTypes_[towerTypeCount_++] = name;
}

namespace {
// Demonstrations and the tutorial are not the player's own games; co-op
// and versus careers keep records of their own.
bool modeCountsInLifetimeStats(GameMode mode) {
  switch (mode) {
    case GameMode::Demo:
    case GameMode::Tutorial:
    case GameMode::Coop:
    case GameMode::Versus:
      return false;
    default:
      return true;
  }
}
}  // namespace

void Scene::recordLifetimeStats(bool won) {
  if (saveManager == nullptr || devConsolePerfTest || !modeCountsInLifetimeStats(gameMode)) return;
  LifetimeReportTables& t = lifetimeReport;
  t.Clear();
  for (const auto& [id, used] : scoreSkill.towerTypes) {
    if (!used) continue;
    if (const data::TowerDef* def = data::GetTower(id)) t.AddTowerType(def->Name);
  }
  for (const Tower* tower : combat.towers) {
    if (tower->Def != nullptr) t.AddTowerDamage(tower->Def->Name, tower->TotalDamage);
  }
  for (const auto& [id, n] : kills.Entries()) {
    if (const data::EnemyDef* def = data::GetEnemy(id)) t.AddEnemyKills(def->Name, n);
  }
  const auto& e = endScreen;
  saveManager->RecordMatchStats({
      .GameMode = GameModeName(gameMode),
      .Victory = won,
      .EnemiesKilled = e.finalEnemiesKilled,
      .DamageDealt = e.finalDamageDealt,
      .Score = e.finalScore,
      .TimePlayed = levelElapsedTime,
      .TowersPlaced = static_cast<std::int64_t>(combat.towers.size()),
      .TowerTypes = t.TowerTypes(),
      .TowerDamage = t.TowerDamage(),
      // The encounter keeps no count of what it earned.
      .CurrencyEarned = 0,
      .CurrencySpent = matchStats.currencySpent,
      .ReprisesUsed = matchStats.reprisesUsed,
      .LivesLost = matchStats.livesLost,
      .StarsAwarded = won ? starsAwarded : 0,
      .UpgradeCount = matchStats.upgradeCount,
      .AbilityUses = matchStats.abilityUses,
      .WaveReached = waveMgr.number,
      .BossesDefeated = bossesDefeated,
      .EnemyKills = t.EnemyKills(),
  });
}

}  // namespace lq::gameplay
