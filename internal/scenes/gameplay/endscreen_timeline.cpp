// The damage timeline: one curve per tower type of cumulative damage and
// standing towers over the game-play time, with a marker per tower placed.
// Each curve keeps at most 720 points by thinning itself in place, so
// sampling every tick never allocates once the encounter is prepared.
#include <algorithm>
#include <array>
#include <cmath>

#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

constexpr std::size_t kSampleBudget = 720;
constexpr std::size_t kBucket = 8;
constexpr double kTolerance = 1e-9;

double sanitized(double v) { return std::isfinite(v) && v > 0 ? v : 0; }

}  // namespace

// Keeps, per bucket of eight interior points, the lowest and highest count
// and damage and the bucket's last point, in order; the first and last
// points stay. From 720 points at most 452 remain.
void compactEndScreenTimeline(endScreenTimelineSeries& s) {
  auto& p = s.Samples;
  if (p.size() < kSampleBudget) return;
  const std::size_t last = p.size() - 1;
  const endScreenTimelineSample lastPoint = p[last];
  std::size_t w = 1;
  for (std::size_t start = 1; start < last; start += kBucket) {
    const std::size_t end = std::min(start + kBucket, last);
    std::size_t lowCount = start, highCount = start, lowDamage = start, highDamage = start;
    for (std::size_t i = start + 1; i < end; ++i) {
      if (p[i].TowerCount < p[lowCount].TowerCount) lowCount = i;
      if (p[i].TowerCount > p[highCount].TowerCount) highCount = i;
      if (p[i].CumulativeDamage < p[lowDamage].CumulativeDamage) lowDamage = i;
      if (p[i].CumulativeDamage > p[highDamage].CumulativeDamage) highDamage = i;
    }
    std::array<std::size_t, 5> keep = {lowCount, highCount, lowDamage, highDamage, end - 1};
    std::sort(keep.begin(), keep.end());
    const auto kept = std::unique(keep.begin(), keep.end());
    for (auto it = keep.begin(); it != kept; ++it) p[w++] = p[*it];
  }
  if (!(p[w - 1] == lastPoint)) p[w++] = lastPoint;
  p.resize(w);
  s.sampleInterval *= 2;
}

void appendEndScreenTimelineSample(endScreenTimelineSeries& s, double t, double d, std::int64_t n, bool noMerge) {
  auto& p = s.Samples;
  if (!p.empty() && std::abs(p.back().ElapsedSeconds - t) <= kTolerance && p.back().TowerCount == n && !noMerge) {
    p.back() = {t, d, n};
    return;
  }
  if (p.size() >= kSampleBudget) compactEndScreenTimeline(s);
  p.push_back({t, d, n});
}

void sampleEndScreenTimelineSeries(endScreenTimelineSeries& s, double t, double d, std::int64_t n, bool force) {
  const double pd = s.lastDamage, due = s.nextSample, pt = s.lastObservedAt;
  const std::int64_t pn = s.lastTowerCount;
  s.lastDamage = d;
  s.lastTowerCount = n;
  s.lastObservedAt = t;
  const bool drop = pd > d + kTolerance;
  const bool trigger = force || t + kTolerance >= due || n != pn;
  if (!trigger && !drop) return;
  if (drop) appendEndScreenTimelineSample(s, pt, pd, pn, false);
  appendEndScreenTimelineSample(s, t, d, n, drop);
  if (t + kTolerance >= due) {
    while (s.nextSample <= t + kTolerance) s.nextSample += s.sampleInterval;
  }
}

endScreenTimelineSeries* Scene::endScreenSeriesFor(std::string_view id) {
  auto& e = endScreen;
  for (std::size_t i = 0; i < e.timelineSeriesCount; ++i) {
    if (e.timelineSeries[i].TowerID == id) return &e.timelineSeries[i];
  }
  return nullptr;
}

std::span<const endScreenTimelineSample> Scene::endScreenTimelineForTowerType(std::string_view id) const {
  for (const endScreenTimelineSeries& s : endScreenTimeline()) {
    if (s.TowerID == id) return s.Samples;
  }
  return {};
}

std::span<const endScreenTimelinePlacement> Scene::endScreenTimelinePlacementsForTowerType(std::string_view id) const {
  for (const endScreenTimelineSeries& s : endScreenTimeline()) {
    if (s.TowerID == id) return s.Placements;
  }
  return {};
}

// A series takes the next prepared slot; before the freeze a slot may be
// added, after it a type without room is simply not charted.
void Scene::sampleNewEndScreenTimelineSeries(std::string_view id, double now, bool initialPass, bool final,
                                             bool event) {
  auto& e = endScreen;
  if (endScreenSeriesFor(id) != nullptr) return;
  const typeSums::Entry* scratch = e.timelineScratch.find(id);
  const std::int64_t standing = scratch != nullptr ? scratch->count : 0;
  const std::int64_t startCount = initialPass && !event ? standing : 0;
  if (e.timelineSeriesCount >= e.timelineSeries.size()) {
    if (capacityFrozen) return;
    e.timelineSeries.emplace_back();
    e.timelineSeries.back().Samples.reserve(kSampleBudget);
  }
  endScreenTimelineSeries& s = e.timelineSeries[e.timelineSeriesCount++];
  s.TowerID = id;
  s.Samples.clear();
  s.Placements.clear();
  s.Samples.push_back({0, 0, startCount});
  s.sampleInterval = 1;
  s.nextSample = 1;
  s.lastDamage = 0;
  s.lastTowerCount = startCount;
  s.lastObservedAt = 0;
  sampleEndScreenTimelineSeries(s, now, scratch != nullptr ? sanitized(scratch->damage) : 0, standing,
                                final || !initialPass);
}

void Scene::recordEndScreenTimelinePlacementIdentity(std::uint32_t instance, std::string_view type, double t) {
  auto& seen = endScreen.timelinePlacementSeen;
  if (instance == 0) return;
  if (instance >= seen.size()) {
    if (capacityFrozen) return;
    seen.resize(static_cast<std::size_t>(instance) + 1, false);
  }
  if (seen[instance]) return;
  endScreenTimelineSeries* s = endScreenSeriesFor(type);
  if (s == nullptr) return;
  if (capacityFrozen && s->Placements.size() >= s->Placements.capacity()) return;
  seen[instance] = true;
  s->Placements.push_back({instance, sanitized(t)});
}

void Scene::sampleEndScreenTimelineMode(bool final, bool event) {
  auto& e = endScreen;
  if (e.statsFinalized && !final) return;
  refreshSoldTowerSnapshots();
  const double now = sanitized(gamePlayTime);
  const bool wasInitialized = e.timelineInitialized;

  e.timelineScratch.clear();
  for (const Tower* t : combat.towers) {
    if (t == nullptr || t->Def == nullptr || t->Def->ID.empty()) continue;
    if (typeSums::Entry* sum = e.timelineScratch.at(t->Def->ID)) {
      sum->damage += sanitized(t->TotalDamage);
      ++sum->count;
    }
  }
  for (const typeSums::Entry& sold : e.soldTowers.entries()) {
    if (sold.id.empty()) continue;
    if (typeSums::Entry* sum = e.timelineScratch.at(sold.id)) sum->damage += sanitized(sold.damage);
  }

  const std::size_t before = e.timelineSeriesCount;
  for (const Tower* t : combat.towers) {
    if (t == nullptr || t->Def == nullptr || t->Def->ID.empty()) continue;
    sampleNewEndScreenTimelineSeries(t->Def->ID, now, !wasInitialized, final, event);
  }
  for (const typeSums::Entry& sold : e.soldTowers.entries()) {
    if (!sold.id.empty()) sampleNewEndScreenTimelineSeries(sold.id, now, !wasInitialized, final, event);
  }

  const double placedAt = wasInitialized || event ? now : 0;
  for (const Tower* t : combat.towers) {
    if (t != nullptr && t->Def != nullptr && !t->Def->ID.empty()) {
      recordEndScreenTimelinePlacementIdentity(t->ID, t->Def->ID, placedAt);
    }
  }
  for (const towerStatsSource* s : e.soldTowerSources) {
    if (s != nullptr && s->Def != nullptr && !s->Def->ID.empty()) {
      recordEndScreenTimelinePlacementIdentity(s->InstanceID, s->Def->ID, placedAt);
    }
  }

  for (std::size_t i = 0; i < before; ++i) {
    endScreenTimelineSeries& s = e.timelineSeries[i];
    const typeSums::Entry* sum = e.timelineScratch.find(s.TowerID);
    sampleEndScreenTimelineSeries(s, now, sum != nullptr ? sanitized(sum->damage) : 0, sum != nullptr ? sum->count : 0,
                                  final);
  }
  e.timelineInitialized = true;
}

// Per-type totals corrected from the curves: the last point's damage, and
// the placements (or the highest standing count) as the tower count.
void buildFinalEndScreenTimelineTypeStats(std::span<const TowerTypeStats> stats,
                                          std::span<const endScreenTimelineSeries> series,
                                          std::vector<TowerTypeStats>& out) {
  out.assign(stats.begin(), stats.end());
  for (const endScreenTimelineSeries& s : series) {
    if (s.TowerID.empty()) continue;
    auto it = std::find_if(out.rbegin(), out.rend(), [&](const TowerTypeStats& x) { return x.TowerID == s.TowerID; });
    TowerTypeStats* entry = it != out.rend() ? &*it : &out.emplace_back(TowerTypeStats{.TowerID = s.TowerID});
    if (!s.Samples.empty()) entry->TotalDamage = s.Samples.back().CumulativeDamage;
    std::int64_t peak = static_cast<std::int64_t>(s.Placements.size());
    if (peak == 0) {
      for (const endScreenTimelineSample& p : s.Samples) peak = std::max(peak, p.TowerCount);
    }
    entry->Count = std::max(entry->Count, peak);
  }
  // One entry per type, so the order is total and a plain sort is stable.
  std::sort(out.begin(), out.end(), [](const TowerTypeStats& a, const TowerTypeStats& b) {
    if (a.TotalDamage != b.TotalDamage) return a.TotalDamage > b.TotalDamage;
    return a.TowerID < b.TowerID;
  });
}

}  // namespace lq::gameplay
