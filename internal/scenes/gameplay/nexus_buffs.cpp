// Signal Nexus auras turned into per-tower buff factors: every Nexus offers
// its aura to the towers in its range (one target in "tactical" mode, one
// hop further through linked Nexus towers in "network_node" mode), each
// target keeps the best three distinct Nexus towers, and each Nexus lists
// the towers it buffs in a window of one shared arena. Runs inside every
// synergy rebuild, after the synergy effects that strengthen auras.
#include "internal/scenes/gameplay/nexus_buffs.h"

#include <algorithm>
#include <cmath>

#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/tower_logic.h"

namespace lq::gameplay {
namespace {

bool isNexus(const Tower& t) { return t.Def != nullptr && t.Def->ID == "nexus"; }

double distSq(const Tower& a, const Tower& b) { return a.Pos.DistanceSq(b.Pos); }

}  // namespace

bool nexusContributionBetter(const nexusContribution& a, const nexusContribution& b) {
  if (a.score != b.score) return a.score > b.score;
  if (a.distSq != b.distSq) return a.distSq < b.distSq;
  const std::uint32_t ia = a.nexus != nullptr ? a.nexus->ID : 0;
  const std::uint32_t ib = b.nexus != nullptr ? b.nexus->ID : 0;
  return ia < ib;
}

void insertNexusContributionBest(std::span<nexusContribution, 3> slots, std::int64_t& count,
                                 const nexusContribution& c) {
  const auto k = static_cast<std::size_t>(std::min<std::int64_t>(count, 3));
  for (std::size_t i = 0; i < k; ++i) {
    if (slots[i].nexus != c.nexus) continue;
    if (nexusContributionBetter(c, slots[i])) slots[i] = c;
    return;
  }
  ++count;
  if (count <= 3) {
    slots[static_cast<std::size_t>(count - 1)] = c;
    return;
  }
  std::size_t worst = 0;
  for (std::size_t i = 1; i < 3; ++i) {
    if (nexusContributionBetter(slots[worst], slots[i])) worst = i;
  }
  if (nexusContributionBetter(c, slots[worst])) slots[worst] = c;
}

void sortNexusContributionsBestFirst(std::span<nexusContribution> list) {
  for (std::size_t i = 1; i < list.size(); ++i) {
    const nexusContribution c = list[i];
    std::size_t j = i;
    while (j > 0 && nexusContributionBetter(c, list[j - 1])) {
      list[j] = list[j - 1];
      --j;
    }
    list[j] = c;
  }
}

bool Scene::prepareNexusRecalculationScratch(std::int64_t n) {
  const auto un = static_cast<std::size_t>(std::max<std::int64_t>(n, 0));
  if (capacityFrozen && (nexusContributionCounts.capacity() < un || nexusSelectedCounts.capacity() < un ||
                         nexusContributions.capacity() < 3 * un || nexusBuffedTowerArena.capacity() < 3 * un)) {
    ++synergyAdmissionSkipped;
    return false;
  }
  nexusContributionCounts.assign(un, 0);
  nexusSelectedCounts.assign(un, 0);
  nexusContributions.assign(3 * un, nexusContribution{});
  if (nexusBuffedTowerArena.size() < 3 * un) nexusBuffedTowerArena.resize(3 * un);
  std::fill_n(nexusBuffedTowerArena.begin(), nexusBuffedTowerArenaUsed, nullptr);
  nexusBuffedTowerArenaUsed = 0;
  return true;
}

void Scene::contributeNexus(Tower* nexus, std::size_t nexusIndex, std::size_t target, double dmg, double rate,
                            double rng, double d2) {
  const std::vector<Tower*>& towers = combat.towers;
  if (target >= towers.size()) return;
  const Tower* t = towers[target];
  if (t == nexus || t->Def == nullptr || isNexus(*t) || t->IsCorrupted()) return;
  if (nexus->SynergyPlusNexusDoubleBuff > 0) {
    dmg = (dmg - 1) * 2 + 1;
    rate = (rate - 1) * 2 + 1;
  }
  const nexusContribution c{.nexus = nexus,
                            .nexusIndex = static_cast<std::int64_t>(nexusIndex),
                            .dmgBuff = dmg,
                            .rateBuff = rate,
                            .rngBuff = rng,
                            .score = dmg * rate * rng,
                            .distSq = d2};
  insertNexusContributionBest(std::span<nexusContribution, 3>(nexusContributions.data() + 3 * target, 3),
                              nexusContributionCounts[target], c);
}

void Scene::recalculateNexusBuffs() {
  const std::vector<Tower*>& towers = combat.towers;
  for (Tower* t : towers) {
    t->NexusDamageBuff = t->NexusFireRateBuff = t->NexusRangeBuff = 1;
    t->NexusBuffedTowers = {};
  }
  if (!prepareNexusRecalculationScratch(static_cast<std::int64_t>(towers.size()))) return;

  for (std::size_t ni = 0; ni < towers.size(); ++ni) {
    Tower* n = towers[ni];
    if (!isNexus(*n) || n->Disabled) continue;
    const double r = corruptionEffectiveRange(n);
    const double r2 = r * r;
    const std::string_view mode = String(n->ActiveMode);
    double aura = n->SynergyAuraBuffMult;
    if (mode == "war_cry") aura *= 2;
    if (mode == "tactical") aura *= 3;
    if (n->UltActive) aura *= 3;
    const double dmg = 1 + n->NexusAuraDmgBuff * aura;
    const double rate = 1 + n->NexusAuraRateBuff * aura;
    const double rng = 1 + n->NexusAuraRngBuff * aura;

    if (mode == "tactical") {
      std::size_t best = towers.size();
      double bestD2 = 0;
      for (std::size_t i = 0; i < towers.size(); ++i) {
        const Tower* t = towers[i];
        if (t == n || isNexus(*t) || t->IsCorrupted() || t->Def == nullptr) continue;
        const double d2 = distSq(*n, *t);
        if (d2 > r2) continue;
        if (best == towers.size() || d2 < bestD2 || (d2 == bestD2 && t->ID < towers[best]->ID)) {
          best = i;
          bestD2 = d2;
        }
      }
      if (best != towers.size()) contributeNexus(n, ni, best, dmg, rate, rng, bestD2);
      continue;
    }
    for (std::size_t i = 0; i < towers.size(); ++i) {
      const double d2 = distSq(*n, *towers[i]);
      if (d2 <= r2) contributeNexus(n, ni, i, dmg, rate, rng, d2);
    }
    if (mode != "network_node") continue;
    for (const Tower* link : towers) {
      if (link == n || !isNexus(*link) || link->Disabled || link->IsCorrupted()) continue;
      const double hop2 = distSq(*n, *link);
      if (hop2 > r2) continue;
      const double hop = std::sqrt(hop2);
      for (std::size_t i = 0; i < towers.size(); ++i) {
        const double d2 = distSq(*link, *towers[i]);
        if (d2 > r2) continue;
        const double path = hop + std::sqrt(d2);
        contributeNexus(n, ni, i, dmg, rate, rng, path * path);
      }
    }
  }

  // Selection: a target reached by more than three keeps its best three.
  for (std::size_t t = 0; t < towers.size(); ++t) {
    const std::int64_t count = nexusContributionCounts[t];
    const auto k = static_cast<std::size_t>(std::min<std::int64_t>(count, 3));
    std::span<nexusContribution> kept(nexusContributions.data() + 3 * t, k);
    if (count > 3) sortNexusContributionsBestFirst(kept);
    for (const nexusContribution& c : kept) ++nexusSelectedCounts[static_cast<std::size_t>(c.nexusIndex)];
  }
  // Windows, cut in Nexus placement order; the selected counts then serve
  // as each window's fill position.
  for (std::size_t i = 0; i < towers.size(); ++i) {
    const auto size = static_cast<std::size_t>(nexusSelectedCounts[i]);
    if (size == 0) continue;
    towers[i]->NexusBuffedTowers = std::span<Tower*>(nexusBuffedTowerArena.data() + nexusBuffedTowerArenaUsed, size);
    nexusBuffedTowerArenaUsed += static_cast<std::int64_t>(size);
    nexusSelectedCounts[i] = 0;
  }
  for (std::size_t t = 0; t < towers.size(); ++t) {
    Tower* target = towers[t];
    const auto k = static_cast<std::size_t>(std::min<std::int64_t>(nexusContributionCounts[t], 3));
    for (std::size_t j = 0; j < k; ++j) {
      const nexusContribution& c = nexusContributions[3 * t + j];
      target->NexusDamageBuff *= c.dmgBuff;
      target->NexusFireRateBuff *= c.rateBuff;
      target->NexusRangeBuff *= c.rngBuff;
      auto& fill = nexusSelectedCounts[static_cast<std::size_t>(c.nexusIndex)];
      c.nexus->NexusBuffedTowers[static_cast<std::size_t>(fill++)] = target;
    }
  }
  nexusContributions.clear();
  nexusContributionCounts.clear();
  nexusSelectedCounts.clear();
}

void Scene::recalculateNexusBuffsAndStats() {
  recalculateNexusBuffs();
  for (Tower* t : combat.towers) t->recalculateStats();
}

}  // namespace lq::gameplay
