#include "internal/save/match_statistics.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>

#include "internal/save/go_int.h"
#include "internal/save/profile_maps.h"

namespace lq::save {
namespace {

void addFinite(double& total, double value) {
  const double sum = total + value;
  if (std::isfinite(sum)) total = sum;
}

void raise(std::int64_t& best, std::int64_t value) { best = std::max(best, value); }

bool listedBefore(std::span<const std::string_view> types, std::size_t i) {
  return std::find(types.begin(), types.begin() + static_cast<std::ptrdiff_t>(i), types[i]) !=
         types.begin() + static_cast<std::ptrdiff_t>(i);
}

void addToModeLocked(LifetimeStats& s, const MatchStatsReport& r) {
  std::optional<ModeStats>& entry = entryLocked(s.ModeStat, r.GameMode);
  if (!entry) entry.emplace();
  ModeStats& m = *entry;
  m.Played = wrapAdd(m.Played, 1);
  if (r.Victory) m.Won = wrapAdd(m.Won, 1);
  addFinite(m.TimePlayed, r.TimePlayed);
  m.TotalScore = wrapAdd(m.TotalScore, r.Score);
  raise(m.BestScore, r.Score);
}

}  // namespace

void recordMatchStatsLocked(PlayerData& d, const MatchStatsReport& r) {
  if (!d.LifetimeStats) d.LifetimeStats.emplace();
  LifetimeStats& s = *d.LifetimeStats;
  if (!s.TowerUsageCounts) s.TowerUsageCounts.emplace();
  if (!s.TowerDamageDealt) s.TowerDamageDealt.emplace();
  if (!s.EnemyKillCounts) s.EnemyKillCounts.emplace();
  if (!s.ModeStat) s.ModeStat.emplace();

  s.EnemiesKilled = wrapAdd(s.EnemiesKilled, r.EnemiesKilled);
  addFinite(s.DamageDealt, r.DamageDealt);
  addFinite(s.TimePlayed, r.TimePlayed);
  s.LevelsAttempted = wrapAdd(s.LevelsAttempted, 1);
  if (r.Victory) s.LevelsCompleted = wrapAdd(s.LevelsCompleted, 1);
  s.TowersPlaced = wrapAdd(s.TowersPlaced, r.TowersPlaced);
  s.CurrencyEarned = wrapAdd(s.CurrencyEarned, r.CurrencyEarned);
  s.CurrencySpent = wrapAdd(s.CurrencySpent, r.CurrencySpent);
  s.ReprisesUsed = wrapAdd(s.ReprisesUsed, r.ReprisesUsed);
  s.StarsEarned = wrapAdd(s.StarsEarned, r.StarsAwarded);
  s.BossesDefeated = wrapAdd(s.BossesDefeated, r.BossesDefeated);
  s.LivesLost = wrapAdd(s.LivesLost, r.LivesLost);
  s.UpgradeCount = wrapAdd(s.UpgradeCount, r.UpgradeCount);
  s.AbilityUses = wrapAdd(s.AbilityUses, r.AbilityUses);

  raise(r.GameMode == "endless" ? s.HighestEndlessScore : s.HighestScore, r.Score);
  raise(s.HighestWaveReached, r.WaveReached);

  for (std::size_t i = 0; i < r.TowerTypes.size(); ++i) {
    if (listedBefore(r.TowerTypes, i)) continue;
    std::int64_t& uses = entryLocked(s.TowerUsageCounts, r.TowerTypes[i]);
    uses = wrapAdd(uses, 1);
  }
  for (const auto& [tower, damage] : r.TowerDamage) addFinite(entryLocked(s.TowerDamageDealt, tower), damage);
  for (const auto& [enemy, kills] : r.EnemyKills) {
    std::int64_t& total = entryLocked(s.EnemyKillCounts, enemy);
    total = wrapAdd(total, kills);
  }
  addToModeLocked(s, r);
}

void MatchStatistics::RecordMatchStats(const MatchStatsReport& report) {
  store_.WriteProfile([&](PlayerData& d) { recordMatchStatsLocked(d, report); });
  store_.requestSave();
}

LifetimeStats MatchStatistics::GetLifetimeStats() const {
  return store_.ReadProfile([](const PlayerData& d) { return d.LifetimeStats.value_or(LifetimeStats{}); });
}

std::int64_t MatchStatistics::GetAchievementLastSeenCount() const {
  return store_.ReadProfile([](const PlayerData& d) { return d.AchievementLastSeenCount; });
}

void MatchStatistics::SetAchievementLastSeenCount(std::int64_t count) {
  store_.WriteProfile([&](PlayerData& d) { d.AchievementLastSeenCount = count; });
  store_.requestSave();
}

}  // namespace lq::save
