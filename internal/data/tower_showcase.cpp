#include "internal/data/tower_showcase.h"

#include <algorithm>

#include "internal/data/hero_towers.h"
#include "internal/data/towers.h"

namespace lq::data {
namespace {

// Every showcase plays one wave with no bonus. Its words come from the copy
// table, which always replaces whatever a scenario would carry.
TowerShowcaseDef scenario(std::string_view tower, std::vector<TowerID> support, std::vector<EnemyID> featured,
                          std::vector<WaveSpawn> spawns, double enemyHP) {
  return {.TowerID = std::string(tower),
          .SupportTowers = std::move(support),
          .FeaturedEnemies = std::move(featured),
          .Wave = {.Number = 1, .Spawns = std::move(spawns)},
          .EnemyHP = enemyHP};
}

const std::vector<TowerShowcaseDef>& table() {
  static const std::vector<TowerShowcaseDef> showcases = [] {
    std::vector<TowerShowcaseDef> s;
    s.push_back(scenario("pulse", {}, {"basic", "fast"}, {{"basic", 4, 1.2, 0}, {"fast", 3, 0.8, 5}}, 0.35));
    s.push_back(scenario("splash", {}, {"swarm"}, {{"swarm", 6, 0.3, 0}, {"swarm", 4, 0.3, 4}}, 0.28));
    s.push_back(scenario("beam", {}, {"tank"}, {{"basic", 3, 1.5, 0}, {"tank", 3, 3, 2}}, 0.5));
    s.push_back(scenario("rapid", {"pulse"}, {"fast", "boss"}, {{"boss", 1, 0, 0}, {"fast", 6, 0.3, 6}}, 0.18));
    s.push_back(scenario("slowing", {"pulse"}, {"fast"},
                         {{"fast", 2, 1.8, 0}, {"fast", 2, 1.8, 4}, {"fast", 2, 1.8, 8}, {"fast", 2, 1.8, 12}},
                         1.4));
    s.push_back(
        scenario("poison", {}, {"shielded", "tank"}, {{"shielded", 3, 1.8, 0}, {"tank", 2, 2.2, 5}}, 0.35));
    s.push_back(scenario("sniper", {}, {"commander"}, {{"commander", 2, 2.5, 0}}, 0.1));
    s.push_back(scenario("tesla", {}, {"basic"}, {{"basic", 10, 0.2, 0}, {"basic", 6, 0.2, 3}}, 0.5));
    s.push_back(scenario("disruptor", {"pulse", "sniper"}, {"shielded", "bulwark", "bomber"},
                         {{"shielded", 2, 1.8, 0}, {"bulwark", 1, 0, 4}, {"bomber", 1, 0, 5.5}}, 0.3));
    s.push_back(
        scenario("gravity", {"splash"}, {"fast", "basic"}, {{"fast", 4, 0.4, 0}, {"basic", 3, 0.5, 2}}, 0.8));
    s.push_back(scenario("drone", {"sniper"}, {"basic", "hive"}, {{"basic", 4, 0.9, 0}, {"hive", 1, 0, 4}}, 0.18));
    s.push_back(
        scenario("prism", {"pulse", "pulse"}, {"basic"}, {{"basic", 6, 0.8, 0}, {"basic", 3, 0.8, 4}}, 0.25));
    s.push_back(scenario("sentinel", {"pulse", "sniper"}, {"corruptor"},
                         {{"corruptor", 1, 0, 0}, {"basic", 4, 0.9, 2.5}}, 0.35));
    s.push_back(
        scenario("nexus", {"pulse", "pulse"}, {"basic"}, {{"basic", 6, 0.8, 0}, {"basic", 4, 0.6, 4}}, 0.4));
    TowerShowcaseDef tempo =
        scenario("tempo", {"rapid"}, {"basic", "fast"}, {{"basic", 8, 0.6, 0}, {"fast", 4, 0.5, 4}}, 0.25);
    // The relay stands just off the route's middle, its rapid tower inside the field.
    tempo.PrimaryAnchor = ShowcaseAnchor{.PathPercent = 0.48, .Side = 1, .Distance = 95};
    tempo.SupportAnchors = {{.PathPercent = 0.48, .Side = 1, .Distance = 60}};
    s.push_back(std::move(tempo));
    return s;
  }();
  return showcases;
}

}  // namespace

std::optional<TowerShowcaseDef> GetTowerShowcase(std::string_view towerID) {
  auto it = std::ranges::find(table(), towerID, &TowerShowcaseDef::TowerID);
  if (it == table().end()) return std::nullopt;
  TowerShowcaseDef showcase = *it;
  applyTowerShowcaseCopy(showcase);
  return showcase;
}

std::vector<TowerShowcaseDef> GetPendingTowerShowcases(std::int64_t level) {
  std::vector<TowerShowcaseDef> pending;
  for (std::string_view id : TowerUnlockOrder) {
    if (IsHeroTower(id)) continue;
    if (GetTowerUnlockLevel(id) != level) continue;
    if (std::optional<TowerShowcaseDef> showcase = GetTowerShowcase(id)) pending.push_back(std::move(*showcase));
  }
  return pending;
}

std::size_t TowerShowcaseCount() { return table().size(); }

}  // namespace lq::data
