// Lifetime statistics: every counted encounter or roguelike run hands the
// manager a summary, which is folded into the profile's running totals, its
// records and its per-tower, per-enemy and per-mode breakdowns. Beside them,
// the count of achievements the player had when the achievements page was
// last shown, so the hub can mark news.
#pragma once

#include <cstdint>

#include "internal/save/lifetime_stats.h"
#include "internal/save/match_stats_report.h"
#include "internal/save/profile.h"
#include "internal/save/profile_store.h"

namespace lq::save {

// ---- Rules, run by a caller that holds the data lock.

// Folds one summary in, creating the totals and their tables when absent.
// Integer sums wrap; a float that is not finite, or would make a total
// infinite, is left out, since such a total could never be written again.
// A tower type listed twice in one summary counts once.
void recordMatchStatsLocked(PlayerData& d, const MatchStatsReport& report);

// ---- The manager's operations.
class MatchStatistics : ProfileArea {
 public:
  // Always requests a save.
  void RecordMatchStats(const MatchStatsReport& report);
  // A copy the caller owns, tables included, so it outlives a profile
  // switch. Without recorded totals every counter is 0 and the tables are
  // absent.
  LifetimeStats GetLifetimeStats() const;

  std::int64_t GetAchievementLastSeenCount() const;
  // Stored unchecked; always requests a save.
  void SetAchievementLastSeenCount(std::int64_t count);

 protected:
  explicit MatchStatistics(ProfileStore& store) : ProfileArea(store) {}
};

}  // namespace lq::save
