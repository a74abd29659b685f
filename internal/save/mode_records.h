// The best results of the modes beside the campaign: endless play on a
// campaign level, the five endless gates (with their unlock ladder, first
// clear rewards and the rank label of the deepest gate opened), maze maps
// and their endless variant, escalation runs and the daily trials (keyed by
// their date, "2026-03-09"). Records only grow; a value is stored only when
// strictly greater than the stored one, and only then is a save requested.
#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>
#include <utility>

#include "internal/save/profile.h"
#include "internal/save/profile_store.h"

namespace lq::save {

// ---- Rules, run by a caller that holds the data lock.

struct GateRun {
  bool bestWavesRose = false;
  bool bestScoreRose = false;
  bool gateUnlocked = false;
  std::int64_t crystals = 0;

  bool Changed() const { return bestWavesRose || bestScoreRose || gateUnlocked || crystals > 0; }
};
// Keeps the gate's best waves and score; a run that reaches the target opens
// the next gate and settles the gate's first-clear reward once.
GateRun updateEndlessGateRunLocked(PlayerData& d, std::int64_t gate, std::int64_t waves, std::int64_t score,
                                   std::int64_t target);
// The factor on positive crystal gains: 2% for each gate opened, at most five.
double endlessCrystalGainMultLocked(const PlayerData& d);

struct DailyTrialResult {
  bool improved = false;
  std::int64_t crystals = 0;
};
// Pays 10 crystals for each wave beyond the day's best and one for each 100
// points beyond its best score.
DailyTrialResult updateDailyTrialRecordLocked(PlayerData& d, std::string_view date, std::int64_t waves,
                                              std::int64_t score);

// ---- The manager's operations.
class ModeRecords : ProfileArea {
 public:
  bool UpdateEndlessHighWave(std::int64_t level, std::int64_t wave);
  std::int64_t GetEndlessHighWave(std::int64_t level) const;
  bool UpdateEndlessHighScore(std::int64_t level, std::int64_t score);
  std::int64_t GetEndlessHighScore(std::int64_t level) const;

  void CompleteMazeLevel(std::int64_t map);
  bool IsMazeLevelCompleted(std::int64_t map) const;
  void SetMazeHighScore(std::int64_t map, std::int64_t score);
  std::int64_t GetMazeHighScore(std::int64_t map) const;
  void SetMazeStarRating(std::int64_t map, std::int64_t stars);
  std::int64_t GetMazeStarRating(std::int64_t map) const;
  void UpdateMazeEndlessHighWave(std::int64_t map, std::int64_t wave);
  std::int64_t GetMazeEndlessHighWave(std::int64_t map) const;
  void UpdateMazeEndlessHighScore(std::int64_t map, std::int64_t score);
  std::int64_t GetMazeEndlessHighScore(std::int64_t map) const;

  void UpdateEscalationHighScore(std::int64_t level, std::int64_t score);
  std::int64_t GetEscalationHighScore(std::int64_t level) const;
  void UpdateEscalationHighWave(std::int64_t level, std::int64_t wave);
  std::int64_t GetEscalationHighWave(std::int64_t level) const;

  std::int64_t GetEndlessGateBestWaves(std::int64_t gate) const;
  std::int64_t GetEndlessGateBestScore(std::int64_t gate) const;
  std::int64_t GetEndlessGateHighestUnlocked() const;
  // (best waves rose, best score rose, a gate newly opened, crystals paid).
  std::tuple<bool, bool, bool, std::int64_t> UpdateEndlessGateRun(std::int64_t gate, std::int64_t waves,
                                                                  std::int64_t score, std::int64_t target);
  double EndlessCrystalGainMult() const;
  // "SCOUT" while only gate 0 is open, up to "NULL-POINT SURVIVOR".
  std::string_view EndlessBreachRankLabel() const;

  // (waves, score) of the day; 0 when absent.
  std::pair<std::int64_t, std::int64_t> GetDailyTrialRecord(std::string_view date) const;
  // (improved, crystals paid).
  std::pair<bool, std::int64_t> UpdateDailyTrialRecord(std::string_view date, std::int64_t waves, std::int64_t score);

 protected:
  explicit ModeRecords(ProfileStore& store) : ProfileArea(store) {}
};

}  // namespace lq::save
