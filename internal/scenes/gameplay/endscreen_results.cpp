// Towers in the report: a sold tower leaves its statistics source behind,
// the sold totals per type are re-derived from those sources, and at the end
// every tower of the run, standing or sold, becomes one sorted result.
#include <algorithm>
#include <cmath>

#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

double sanitized(double v) { return std::isfinite(v) && v > 0 ? v : 0; }

endTowerResult snapshotEndTowerResultFromSource(towerStatsSource* s, bool sold) {
  if (s == nullptr) return {};
  syncStatsSource(*s);
  endTowerResult r{.InstanceID = s->InstanceID, .Level = s->Level, .Damage = s->TotalDamage,
                   .Kills = s->TotalKills, .Mode = s->ActiveMode, .Sold = sold};
  if (s->Def != nullptr) {
    r.TowerID = s->Def->ID;
    r.DisplayName = s->Def->Name;
  }
  return r;
}

// Higher damage first, then type, instance, standing before sold, level,
// kills, mode and name: a total order.
bool endTowerResultBefore(const endTowerResult& a, const endTowerResult& b) {
  if (a.Damage != b.Damage) return a.Damage > b.Damage;
  if (a.TowerID != b.TowerID) return a.TowerID < b.TowerID;
  if (a.InstanceID != b.InstanceID) return a.InstanceID < b.InstanceID;
  if (a.Sold != b.Sold) return !a.Sold;
  if (a.Level != b.Level) return a.Level > b.Level;
  if (a.Kills != b.Kills) return a.Kills > b.Kills;
  if (a.Mode != b.Mode) return a.Mode < b.Mode;
  return a.DisplayName < b.DisplayName;
}

}  // namespace

void buildFinalEndTowerResults(std::span<Tower* const> towers, std::span<const endTowerResult> sold, double elapsed,
                               std::vector<endTowerResult>& out) {
  if (!(elapsed >= 1.0)) elapsed = 1.0;
  out.clear();
  for (endTowerResult r : sold) {
    r.DPS = r.Damage / elapsed;
    out.push_back(r);
  }
  for (const Tower* t : towers) {
    if (t == nullptr) continue;
    endTowerResult r{.InstanceID = t->ID, .Level = t->Level, .Damage = t->TotalDamage, .Kills = t->TotalKills,
                     .DPS = t->TotalDamage / elapsed, .Mode = t->ActiveMode};
    if (t->Def != nullptr) {
      r.TowerID = t->Def->ID;
      r.DisplayName = t->Def->Name;
    }
    out.push_back(r);
  }
  std::sort(out.begin(), out.end(), endTowerResultBefore);
}

void groupEndTowerResultsByType(std::span<const endTowerResult> results, std::vector<endTowerResult>& out) {
  out.clear();
  for (std::size_t i = 0; i < results.size(); ++i) {
    const std::string_view id = results[i].TowerID;
    const bool seen = std::any_of(results.begin(), results.begin() + static_cast<std::ptrdiff_t>(i),
                                  [id](const endTowerResult& r) { return r.TowerID == id; });
    if (seen) continue;
    for (std::size_t j = i; j < results.size(); ++j) {
      if (results[j].TowerID == id) out.push_back(results[j]);
    }
  }
}

void Scene::accumulateSoldTowerStats(Tower* t) {
  if (t == nullptr || t->Def == nullptr) return;
  towerStatsSource* s = refreshedStats(t);
  // Once armed the lists hold every planned tower; one more is not kept.
  auto& e = endScreen;
  if (capacityFrozen && e.soldTowerSources.size() >= e.soldTowerSources.capacity()) return;
  e.soldTowerSources.push_back(s);
  if (!capacityFrozen || e.soldTowerResults.size() < e.soldTowerResults.capacity()) {
    e.soldTowerResults.push_back(snapshotEndTowerResultFromSource(s, true));
  }
  refreshSoldTowerSnapshots();
}

void Scene::refreshSoldTowerSnapshots() {
  auto& e = endScreen;
  const std::size_t n = e.soldTowerSources.size();
  if (n == 0) return;
  e.soldTowers.clear();
  e.soldTotalTowers = e.soldFullyUpgraded = 0;
  if (e.soldTowerResults.capacity() < n && capacityFrozen) {
    e.soldTowerResults.clear();
    return;
  }
  e.soldTowerResults.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    towerStatsSource* s = e.soldTowerSources[i];
    e.soldTowerResults[i] = snapshotEndTowerResultFromSource(s, true);
    if (s == nullptr || s->Def == nullptr) continue;
    if (typeSums::Entry* sum = e.soldTowers.at(s->Def->ID)) {
      ++sum->count;
      sum->damage += sanitized(s->TotalDamage);
      sum->kills += s->TotalKills;
    }
    ++e.soldTotalTowers;
    if (s->Level > 2) ++e.soldFullyUpgraded;
  }
}

// The results of one type, in the order of the run's results: a view of
// that type's group. Finalisation groups them; a report consulted before
// it groups them here, once.
std::span<const endTowerResult> Scene::endTowerResultsForType(std::string_view id) {
  auto& e = endScreen;
  if (!e.finalTowerResultsBuilt) {
    buildFinalEndTowerResults(combat.towers, e.soldTowerResults, levelElapsedTime, e.finalTowerResults);
    groupEndTowerResultsByType(e.finalTowerResults, e.finalTowerResultsByType);
    e.finalTowerResultsBuilt = true;
  }
  const auto& all = e.finalTowerResultsByType;
  auto first = std::find_if(all.begin(), all.end(), [id](const endTowerResult& r) { return r.TowerID == id; });
  if (first == all.end()) return {};
  auto last = std::find_if(first, all.end(), [id](const endTowerResult& r) { return r.TowerID != id; });
  return {&*first, static_cast<std::size_t>(last - first)};
}

}  // namespace lq::gameplay
