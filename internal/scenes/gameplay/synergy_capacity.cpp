// Active-synergy storage: records held by value in reserved storage, their
// member lists cut one after another from one tower arena, the per-type
// tower buckets detection searches, and the complex-synergy member lists
// pointed at the records' windows. Storage grows only before the encounter's
// capacity is frozen; afterwards a request that does not fit is refused and
// counted in synergyAdmissionSkipped, and play goes on.
#include "internal/scenes/gameplay/synergy_capacity.h"

#include <algorithm>

#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

std::array<const data::TowerDef*, kSynergyBucketCount> bucketDefs() {
  std::array<const data::TowerDef*, kSynergyBucketCount> defs{};
  for (std::size_t i = 0; i < kSynergyBucketCount; ++i) defs[i] = data::GetTower(data::TowerUnlockOrder[i]);
  return defs;
}

std::int64_t bucketOfID(std::string_view id) {
  for (std::size_t i = 0; i < kSynergyBucketCount; ++i) {
    if (data::TowerUnlockOrder[i] == id) return static_cast<std::int64_t>(i);
  }
  return kNoSynergyBucket;
}

std::vector<synergySlots> resolveSlots() {
  std::vector<synergySlots> all;
  for (const data::SynergyDef& def : data::Synergies()) {
    synergySlots s;
    for (const data::TowerID& type : def.TowerTypes) {
      if (s.count == s.bucket.size()) break;
      s.bucket[s.count++] = bucketOfID(type);
    }
    all.push_back(s);
  }
  return all;
}

}  // namespace

std::int64_t synergyBucketOf(const data::TowerDef* def) {
  if (def == nullptr) return kNoSynergyBucket;
  static const auto defs = bucketDefs();
  for (std::size_t i = 0; i < kSynergyBucketCount; ++i) {
    if (defs[i] == def) return static_cast<std::int64_t>(i);
  }
  return bucketOfID(def->ID);
}

const synergySlots& synergySlotsAt(std::size_t defIndex) {
  static const std::vector<synergySlots> slots = resolveSlots();
  return slots[defIndex];
}

std::size_t maxSynergySlotCount() {
  static const std::size_t most = [] {
    std::size_t m = 0;
    for (std::size_t i = 0; i < data::Synergies().size(); ++i) m = std::max(m, synergySlotsAt(i).count);
    return m;
  }();
  return most;
}

std::size_t synergyIndexOf(const data::SynergyDef* def) {
  const auto table = data::Synergies();
  if (def < table.data() || def >= table.data() + table.size()) return data::SynergyCount;
  return static_cast<std::size_t>(def - table.data());
}

void Scene::resetActiveSynergyStorage() {
  activeSynergies.clear();
  synergyTowerArenaUsed =
      std::clamp<std::int64_t>(synergyTowerArenaUsed, 0, static_cast<std::int64_t>(synergyTowerArena.size()));
  std::fill_n(synergyTowerArena.begin(), synergyTowerArenaUsed, nullptr);
  synergyTowerArenaUsed = 0;
}

void Scene::releaseSynergyCapacityReferences() {
  resetActiveSynergyStorage();
  synergyCandidates.clear();
  synergyPicked.clear();
  nexusContributions.clear();
  nexusContributionCounts.clear();
  nexusSelectedCounts.clear();
  std::fill(nexusBuffedTowerArena.begin(), nexusBuffedTowerArena.end(), nullptr);
  nexusBuffedTowerArenaUsed = 0;
  tempoTowers.clear();
  prismTowers.clear();
  for (auto& bucket : synergyTypeBuckets) bucket.clear();
  for (auto& cells : synergyBucketCells) cells.clear();
  for (auto& near : synergyNearScratch) near.clear();
  complexSynergyFlags = {};
}

bool Scene::ensureSynergyTowerArena(std::int64_t need) {
  const auto capacity = static_cast<std::int64_t>(synergyTowerArena.size());
  if (need <= capacity) return true;
  if (capacityFrozen) return false;
  std::vector<Tower*> grown(static_cast<std::size_t>(std::max({2 * capacity, std::int64_t{64}, need})), nullptr);
  std::size_t at = 0;
  for (ActiveSynergy& r : activeSynergies) {
    std::copy(r.Towers.begin(), r.Towers.end(), grown.begin() + static_cast<std::ptrdiff_t>(at));
    r.Towers = std::span<Tower*>(grown.data() + at, r.Towers.size());
    at += r.Towers.size();
  }
  synergyTowerArena = std::move(grown);
  synergyTowerArenaUsed = static_cast<std::int64_t>(at);
  return true;
}

ActiveSynergy* Scene::reserveActiveSynergyRecord(const data::SynergyDef* def, bool isPlus, std::int64_t n) {
  if (def == nullptr || n < 1) return nullptr;
  const std::int64_t need = synergyTowerArenaUsed + n;
  const bool recordsFull = activeSynergies.size() == activeSynergies.capacity();
  if (capacityFrozen && (recordsFull || static_cast<std::int64_t>(synergyTowerArena.size()) < need)) {
    ++synergyAdmissionSkipped;
    return nullptr;
  }
  if (recordsFull) {
    activeSynergies.reserve(std::max({2 * activeSynergies.capacity(), std::size_t{64}, activeSynergies.size()}));
  }
  if (!ensureSynergyTowerArena(need)) {
    ++synergyAdmissionSkipped;
    return nullptr;
  }
  const auto from = static_cast<std::size_t>(synergyTowerArenaUsed);
  std::fill_n(synergyTowerArena.begin() + static_cast<std::ptrdiff_t>(from), n, nullptr);
  synergyTowerArenaUsed = need;
  return &activeSynergies.emplace_back(
      ActiveSynergy{.Def = def,
                    .Towers = std::span<Tower*>(synergyTowerArena.data() + from, static_cast<std::size_t>(n)),
                    .IsPlus = isPlus});
}

ActiveSynergy* Scene::addPairSynergyRecord(const data::SynergyDef* def, bool isPlus, Tower* a, Tower* b) {
  ActiveSynergy* r = reserveActiveSynergyRecord(def, isPlus, 2);
  if (r != nullptr) {
    r->Towers[0] = a;
    r->Towers[1] = b;
  }
  return r;
}

ActiveSynergy* Scene::addTrioSynergyRecord(const data::SynergyDef* def, bool isPlus, Tower* a, Tower* b, Tower* c) {
  ActiveSynergy* r = reserveActiveSynergyRecord(def, isPlus, 3);
  if (r != nullptr) {
    r->Towers[0] = a;
    r->Towers[1] = b;
    r->Towers[2] = c;
  }
  return r;
}

void Scene::appendSynergyTypeBucket(std::int64_t bucket, Tower* t) {
  if (bucket < 0 || bucket >= static_cast<std::int64_t>(kSynergyBucketCount)) return;
  std::vector<Tower*>& list = synergyTypeBuckets[static_cast<std::size_t>(bucket)];
  if (list.size() == list.capacity()) {
    if (capacityFrozen) {
      ++synergyAdmissionSkipped;
      return;
    }
    list.reserve(std::max({2 * list.capacity(), std::size_t{16}, list.size()}));
  }
  list.push_back(t);
}

void Scene::rebindComplexSynergyTowerSlices() {
  complexSynergyState& c = complexSynergyFlags;
  c.ConvergenceTowers = c.ExtinctionTowers = c.DeadZoneTowers = c.PerpetualTowers = c.OmegaTowers = {};
  for (const ActiveSynergy& r : activeSynergies) {
    if (r.Def == nullptr || !r.Def->IsComplex) continue;
    const std::string_view id = r.Def->ComplexID;
    if (id == "dead_zone") {
      c.DeadZoneTowers = r.Towers;
    } else if (id == "omega_protocol") {
      c.OmegaTowers = r.Towers;
    } else if (id == "convergence_beam") {
      c.ConvergenceTowers = r.Towers;
    } else if (id == "extinction_event") {
      c.ExtinctionTowers = r.Towers;
    } else if (id == "perpetual_engine") {
      c.PerpetualTowers = r.Towers;
    }
  }
}

// Records for the plan's synergies, the arena for its tower references, and
// every tower type's bucket for its towers: the first tower of a type placed
// during play must find its bucket ready, since the freeze is armed at entry.
void Scene::prepareSynergyCapacity(const EncounterCapacityPlan& plan) {
  if (static_cast<std::int64_t>(activeSynergies.capacity()) < plan.Synergies) {
    activeSynergies.reserve(static_cast<std::size_t>(plan.Synergies));
  }
  ensureSynergyTowerArena(std::max(plan.SynergyTowerRefs, synergyTowerArenaUsed));
  const auto towers = static_cast<std::size_t>(std::max<std::int64_t>(plan.Towers, 0));
  for (auto& bucket : synergyTypeBuckets) {
    if (bucket.capacity() < towers) bucket.reserve(towers);
  }
  for (auto& cells : synergyBucketCells) {
    if (cells.capacity() < towers) cells.reserve(towers);
  }
  for (auto& near : synergyNearScratch) {
    if (near.capacity() < towers) near.reserve(towers);
  }
  // The multi-tower search holds up to one list of every candidate per slot.
  const std::size_t searchRoom =
      static_cast<std::size_t>(std::max<std::int64_t>(plan.SynergyCandidates, 0)) * maxSynergySlotCount();
  if (synergyCandidates.capacity() < searchRoom) synergyCandidates.reserve(searchRoom);
  if (synergyPicked.capacity() < 16) synergyPicked.reserve(16);
  if (synergyBadgeTowerBuf.capacity() < 16) synergyBadgeTowerBuf.reserve(16);
  if (tempoTowers.capacity() < towers) tempoTowers.reserve(towers);
  if (prismTowers.capacity() < towers) prismTowers.reserve(towers);
  const auto enemyRoom = static_cast<std::size_t>(std::max<std::int64_t>(plan.Enemies, 0));
  if (extinctionWave.capacity() < enemyRoom) extinctionWave.reserve(enemyRoom);
  if (extinctionNext.capacity() < enemyRoom) extinctionNext.reserve(enemyRoom);
  if (synergyWaveDamageMarks.capacity() < static_cast<std::size_t>(plan.SynergyTowerRefs)) {
    synergyWaveDamageMarks.reserve(static_cast<std::size_t>(plan.SynergyTowerRefs));
  }
  prepareNexusRecalculationScratch(static_cast<std::int64_t>(towers));
  rebindComplexSynergyTowerSlices();
}

}  // namespace lq::gameplay
