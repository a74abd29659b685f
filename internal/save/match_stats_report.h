// The summary of one encounter or run that the save manager folds into the
// profile's lifetime statistics. Passed by value and never kept: its texts and
// tables are views of the caller's data, so an encounter can report from
// storage it prepared before play.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

namespace lq::save {

struct MatchStatsReport {
  std::string_view GameMode;  // "normal", "endless", ... ; "rogue" for roguelike play
  bool Victory = false;
  std::int64_t EnemiesKilled = 0;
  double DamageDealt = 0;
  std::int64_t Score = 0;
  double TimePlayed = 0;  // seconds
  std::int64_t TowersPlaced = 0;
  std::span<const std::string_view> TowerTypes;  // only the keys matter
  std::span<const std::pair<std::string_view, double>> TowerDamage;
  std::int64_t CurrencyEarned = 0;
  std::int64_t CurrencySpent = 0;
  std::int64_t ReprisesUsed = 0;
  std::int64_t LivesLost = 0;
  std::int64_t StarsAwarded = 0;
  std::int64_t UpgradeCount = 0;
  std::int64_t AbilityUses = 0;
  std::int64_t WaveReached = 0;
  std::int64_t BossesDefeated = 0;
  std::span<const std::pair<std::string_view, std::int64_t>> EnemyKills;
};

}  // namespace lq::save
