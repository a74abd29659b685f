// The report's record sized to the encounter's capacity plan at entry, and
// cleared for the next encounter keeping every list's storage. Per-type sums
// live in fixed room (typeSums), so only the lists need sizing here.
#include <algorithm>

#include "internal/data/towers.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

// Timeline samples per tower type; thinning keeps a series within it.
constexpr std::size_t kTimelineSamples = 720;
// The run time, the preview's name and stats, and one overflow count per
// enemy type of the next stage.
constexpr std::size_t kCachedTexts = 64;

template <typename T>
void reserveEmpty(std::vector<T>& list, std::int64_t n) {
  list.clear();
  if (n > 0 && list.capacity() < static_cast<std::size_t>(n)) list.reserve(static_cast<std::size_t>(n));
}

// A flag per instance ID 1..n (index 0 unused), all clear.
void sizeFlags(std::vector<bool>& flags, std::int64_t n) {
  flags.assign(static_cast<std::size_t>(std::max<std::int64_t>(0, n)) + 1, false);
}

}  // namespace

void Scene::prepareEndScreenCapacity(const EncounterCapacityPlan& plan) {
  const auto types = static_cast<std::int64_t>(data::TowerTable().size());
  const std::int64_t generations = plan.TowerGenerations;
  // One series slot per tower type, each with room for its samples and for
  // one placement per planned tower.
  if (endScreen.timelineSeries.size() < static_cast<std::size_t>(types)) {
    endScreen.timelineSeries.resize(static_cast<std::size_t>(types));
  }
  for (endScreenTimelineSeries& s : endScreen.timelineSeries) {
    reserveEmpty(s.Samples, static_cast<std::int64_t>(kTimelineSamples));
    reserveEmpty(s.Placements, generations);
  }
  endScreen.timelineSeriesCount = 0;
  reserveEmpty(endScreen.soldTowerSources, generations);
  reserveEmpty(endScreen.soldTowerResults, generations);
  reserveEmpty(endScreen.finalTowerTypeStats, types);
  reserveEmpty(endScreen.finalTimelineTypeStats, types);
  reserveEmpty(endScreen.finalTowerResults, generations);
  reserveEmpty(endScreen.finalTowerResultsByType, generations);
  reserveEmpty(endScreen.sortedTowers, plan.Towers);
  reserveEmpty(endScreen.finalCoreBreaches, plan.CoreBreaches);
  reserveEmpty(endScreen.finalBreachStats, static_cast<std::int64_t>(KindTally::kKinds));
  reserveEmpty(breachEventScratch, plan.CoreBreaches);
  sizeFlags(endScreen.timelinePlacementSeen, generations);
  endScreen.finalTowerStats.assign(static_cast<std::size_t>(std::max<std::int64_t>(0, generations)) + 1, {});
  sizeFlags(endScreen.finalTowerStatsSet, generations);
  endScreen.cachedText.reserve(kCachedTexts);
  prepareEndScreenPreview();
  tc.buf.reserve(256);  // the report's texts are assembled here
  levelStartTime = std::chrono::steady_clock::now();
}

void endScreenLists::clearKeepingStorage() {
  finalTowerStats.assign(finalTowerStats.size(), {});
  finalTowerStatsSet.assign(finalTowerStatsSet.size(), false);
  finalTowerTypeStats.clear();
  finalTimelineTypeStats.clear();
  soldTowerSources.clear();
  soldTowerResults.clear();
  finalTowerResults.clear();
  finalTowerResultsByType.clear();
  finalCoreBreaches.clear();
  finalBreachStats.clear();
  for (endScreenTimelineSeries& s : timelineSeries) {
    s.Samples.clear();
    s.Placements.clear();
    s.TowerID = {};
  }
  timelinePlacementSeen.assign(timelinePlacementSeen.size(), false);
  sortedTowers.clear();
  cachedText.clear();
  previewEnemyDefs.clear();
}

// Every counter, timer, flag and the navigation go back to zero; the lists
// keep their storage.
void Scene::resetEndScreenCapacityState() {
  endScreenLists keep = std::move(static_cast<endScreenLists&>(endScreen));
  keep.clearKeepingStorage();
  endScreen = {};
  static_cast<endScreenLists&>(endScreen) = std::move(keep);
  breachEventScratch.clear();
  seedCopiedTimer = 0;
}

}  // namespace lq::gameplay
