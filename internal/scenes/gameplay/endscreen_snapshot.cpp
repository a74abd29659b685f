// The end-of-run snapshot: taken once when the result is decided, read by
// the report from then on. Before it, the report reads the live counters
// through the same accessors.
#include <algorithm>
#include <cmath>

#include "internal/data/enemies.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

bool typeStatsBefore(const TowerTypeStats& a, const TowerTypeStats& b) {
  if (a.TotalDamage != b.TotalDamage) return a.TotalDamage > b.TotalDamage;
  return a.TowerID < b.TowerID;
}

}  // namespace

void Scene::finalizeStats() {
  auto& e = endScreen;
  levelElapsedTime = devConsolePerfTest || levelStartTime == std::chrono::steady_clock::time_point{}
                         ? gamePlayTime
                         : std::chrono::duration<double>(std::chrono::steady_clock::now() - levelStartTime).count();
  sampleEndScreenTimelineMode(true, false);
  e.finalEnemiesKilled = enemiesKilled;
  e.finalDamageDealt = totalDamageDealt.load();
  e.finalScore = score;

  std::fill(e.finalTowerStatsSet.begin(), e.finalTowerStatsSet.end(), false);
  e.finalTowerCounts.clear();
  e.finalTotalTowers = e.soldTotalTowers + static_cast<std::int64_t>(combat.towers.size());
  e.finalFullyUpgraded = e.soldFullyUpgraded;
  for (const Tower* t : combat.towers) {
    if (t->ID >= e.finalTowerStats.size()) {
      e.finalTowerStats.resize(t->ID + 1);
      e.finalTowerStatsSet.resize(t->ID + 1);
    }
    e.finalTowerStats[t->ID] = {t->TotalDamage, static_cast<double>(t->TotalKills)};
    e.finalTowerStatsSet[t->ID] = true;
    if (t->Def != nullptr) {
      if (typeSums::Entry* c = e.finalTowerCounts.at(t->Def->ID)) ++c->count;
    }
    if (t->Level >= 3) ++e.finalFullyUpgraded;
  }
  for (const typeSums::Entry& sold : e.soldTowers.entries()) {
    if (typeSums::Entry* c = e.finalTowerCounts.at(sold.id)) c->count += sold.count;
  }
  e.statsFinalized = true;
  computeEndSynergyProgress();

  typeSums perType;
  for (const Tower* t : combat.towers) {
    if (t->Def == nullptr) continue;
    if (typeSums::Entry* sum = perType.at(t->Def->ID)) {
      ++sum->count;
      sum->damage += t->TotalDamage;
      sum->kills += t->TotalKills;
    }
  }
  for (const typeSums::Entry& sold : e.soldTowers.entries()) {
    if (typeSums::Entry* sum = perType.at(sold.id)) {
      sum->count += sold.count;
      sum->damage += sold.damage;
      sum->kills += sold.kills;
    }
  }
  e.finalTowerTypeStats.clear();
  for (const typeSums::Entry& sum : perType.entries()) {
    e.finalTowerTypeStats.push_back({sum.id, sum.count, sum.damage, sum.kills});
  }
  std::sort(e.finalTowerTypeStats.begin(), e.finalTowerTypeStats.end(), typeStatsBefore);
  buildFinalEndScreenTimelineTypeStats(e.finalTowerTypeStats, endScreenTimeline(), e.finalTimelineTypeStats);
  buildFinalEndTowerResults(combat.towers, e.soldTowerResults, levelElapsedTime, e.finalTowerResults);
  groupEndTowerResultsByType(e.finalTowerResults, e.finalTowerResultsByType);
  e.finalTowerResultsBuilt = true;

  e.finalCoreBreaches.assign(coreBreaches.begin(), coreBreaches.end());
  e.finalBreachByType = breaches;
  e.sortedTowers.assign(combat.towers.begin(), combat.towers.end());
  std::sort(e.sortedTowers.begin(), e.sortedTowers.end(), [](const Tower* a, const Tower* b) {
    // A damage that is not a number never sorts first.
    if (a->TotalDamage > b->TotalDamage || (!std::isnan(a->TotalDamage) && std::isnan(b->TotalDamage))) return true;
    if (b->TotalDamage > a->TotalDamage || (std::isnan(a->TotalDamage) && !std::isnan(b->TotalDamage))) return false;
    const std::string_view ta = a->Def != nullptr ? std::string_view(a->Def->ID) : std::string_view();
    const std::string_view tb = b->Def != nullptr ? std::string_view(b->Def->ID) : std::string_view();
    if (ta != tb) return ta < tb;
    return a->ID < b->ID;
  });
  e.finalBreachStats.clear();
  for (const KindTally::Entry& kind : e.finalBreachByType.Entries()) {
    if (kind.second <= 0) continue;
    const data::EnemyDef* def = data::GetEnemy(kind.first);
    e.finalBreachStats.push_back({kind.first, def != nullptr ? std::string_view(def->Name) : kind.first, kind.second});
  }
  std::sort(e.finalBreachStats.begin(), e.finalBreachStats.end(), [](const breachStat& a, const breachStat& b) {
    if (a.Count != b.Count) return a.Count > b.Count;
    return a.EnemyID < b.EnemyID;
  });
  buildEndScreenTextCache();
}

// Before the snapshot the prepared list is empty: the ledgers show only
// what the snapshot froze.
std::span<const TowerTypeStats> Scene::getTowerStatsByType() { return endScreen.finalTowerTypeStats; }

std::span<const breachStat> Scene::endScreenBreachStats() { return endScreen.finalBreachStats; }

std::int64_t Scene::endScore() const { return endScreen.statsFinalized ? endScreen.finalScore : score; }

std::int64_t Scene::endEnemiesKilled() const {
  return endScreen.statsFinalized ? endScreen.finalEnemiesKilled : enemiesKilled;
}

double Scene::endDamageDealt() const {
  return endScreen.statsFinalized ? endScreen.finalDamageDealt : totalDamageDealt.load();
}

std::span<const coreBreach> Scene::endCoreBreaches() const {
  return endScreen.statsFinalized ? std::span<const coreBreach>(endScreen.finalCoreBreaches)
                                  : std::span<const coreBreach>(coreBreaches);
}

std::int64_t Scene::endScreenLivesLost() const {
  if (lives < 0) return startingLives;
  return std::max<std::int64_t>(0, startingLives - lives);
}

}  // namespace lq::gameplay
