// Lifetime statistics of the profile: running totals over every recorded
// match, with per-tower, per-enemy and per-mode breakdowns.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "internal/save/record_types.h"

namespace lq::save {

// The totals of one game mode.
struct ModeStats {
  std::int64_t Played = 0;
  std::int64_t Won = 0;
  double TimePlayed = 0;  // seconds
  std::int64_t TotalScore = 0;
  std::int64_t BestScore = 0;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("played", self.Played);
    f("won", self.Won);
    f("time_played", self.TimePlayed);
    f("total_score", self.TotalScore);
    f("best_score", self.BestScore);
  }

  friend bool operator==(const ModeStats&, const ModeStats&) = default;
};

struct LifetimeStats {
  std::int64_t EnemiesKilled = 0;
  double DamageDealt = 0;
  double TimePlayed = 0;  // seconds
  std::int64_t LevelsCompleted = 0;
  std::int64_t LevelsAttempted = 0;
  std::int64_t TowersPlaced = 0;
  std::int64_t CurrencyEarned = 0;
  std::int64_t CurrencySpent = 0;
  std::int64_t ReprisesUsed = 0;
  std::int64_t StarsEarned = 0;
  std::int64_t BossesDefeated = 0;
  std::int64_t LivesLost = 0;
  std::int64_t UpgradeCount = 0;
  std::int64_t AbilityUses = 0;
  std::int64_t HighestScore = 0;         // any mode but "endless"
  std::int64_t HighestEndlessScore = 0;  // mode "endless"
  std::int64_t HighestWaveReached = 0;
  // Keyed by tower and enemy display names.
  Map<std::string, std::int64_t> TowerUsageCounts;
  Map<std::string, double> TowerDamageDealt;
  Map<std::string, std::int64_t> EnemyKillCounts;
  // Keyed by game-mode name ("normal", "endless", "rogue", ...).
  Map<std::string, std::optional<ModeStats>> ModeStat;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("enemies_killed", self.EnemiesKilled);
    f("damage_dealt", self.DamageDealt);
    f("time_played", self.TimePlayed);
    f("levels_completed", self.LevelsCompleted);
    f("levels_attempted", self.LevelsAttempted);
    f("towers_placed", self.TowersPlaced);
    f("currency_earned", self.CurrencyEarned);
    f("currency_spent", self.CurrencySpent);
    f("reprises_used", self.ReprisesUsed);
    f("stars_earned", self.StarsEarned);
    f("bosses_defeated", self.BossesDefeated);
    f("lives_lost", self.LivesLost);
    f("upgrade_count", self.UpgradeCount);
    f("ability_uses", self.AbilityUses);
    f("highest_score", self.HighestScore);
    f("highest_endless_score", self.HighestEndlessScore);
    f("highest_wave_reached", self.HighestWaveReached);
    f("tower_usage_counts", self.TowerUsageCounts);
    f("tower_damage_dealt", self.TowerDamageDealt);
    f("enemy_kill_counts", self.EnemyKillCounts);
    f("mode_stats", self.ModeStat);
  }

  friend bool operator==(const LifetimeStats&, const LifetimeStats&) = default;
};

}  // namespace lq::save
