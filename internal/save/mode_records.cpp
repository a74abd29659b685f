#include "internal/save/mode_records.h"

#include <algorithm>
#include <array>

#include "internal/save/go_int.h"
#include "internal/save/profile_maps.h"

namespace lq::save {
namespace {

// First-clear rewards of gates 0 to 4; other gates pay nothing.
constexpr std::array<std::int64_t, 5> kGateRewards = {250, 500, 1000, 2000, 5000};
// The rank label while gate n is the highest opened.
constexpr std::array<std::string_view, 5> kRankLabels = {"SCOUT", "BREACHER", "FRACTURED", "FISSURED", "COLLAPSED"};
constexpr std::string_view kBeyondTheGates = "NULL-POINT SURVIVOR";
constexpr std::int64_t kMaxGainGates = 5;

std::int64_t gateReward(std::int64_t gate) {
  return gate >= 0 && gate < static_cast<std::int64_t>(kGateRewards.size())
             ? kGateRewards[static_cast<std::size_t>(gate)]
             : 0;
}

// A best-value keeper: stores and requests a save only when value is higher.
template <class M>
bool raise(ProfileStore& store, std::optional<M> PlayerData::*field, std::int64_t key, std::int64_t value) {
  bool rose = false;
  store.UpdateProfile([&](PlayerData& d) { return rose = raiseLocked(d.*field, key, value); });
  return rose;
}

template <class M>
std::int64_t read(const ProfileStore& store, std::optional<M> PlayerData::*field, std::int64_t key) {
  return store.ReadProfile([&](const PlayerData& d) { return valueAt(d.*field, key); });
}

}  // namespace

GateRun updateEndlessGateRunLocked(PlayerData& d, std::int64_t gate, std::int64_t waves, std::int64_t score,
                                   std::int64_t target) {
  GateRun run;
  run.bestWavesRose = raiseLocked(d.EndlessGateBestWaves, gate, waves);
  run.bestScoreRose = raiseLocked(d.EndlessGateBestScores, gate, score);
  if (waves < target) return run;

  const std::int64_t next = wrapAdd(gate, 1);
  if (d.EndlessGateHighestUnlocked < next) {
    d.EndlessGateHighestUnlocked = next;
    run.gateUnlocked = true;
  }
  if (markLocked(d.EndlessGateFirstClearRewarded, gate)) {
    // Straight into the balance: the gates' own gain does not apply to them.
    run.crystals = gateReward(gate);
    d.Crystals = wrapAdd(d.Crystals, run.crystals);
  }
  return run;
}

double endlessCrystalGainMultLocked(const PlayerData& d) {
  return 1.0 + 0.02 * static_cast<double>(std::min(d.EndlessGateHighestUnlocked, kMaxGainGates));
}

DailyTrialResult updateDailyTrialRecordLocked(PlayerData& d, std::string_view date, std::int64_t waves,
                                              std::int64_t score) {
  const std::int64_t storedWaves = valueAt(d.DailyTrialWaves, date);
  const std::int64_t storedScore = valueAt(d.DailyTrialScores, date);
  DailyTrialResult result;
  if (raiseLocked(d.DailyTrialWaves, date, waves)) {
    result.improved = true;
    result.crystals = wrapMul(10, wrapSub(waves, storedWaves));
  }
  if (raiseLocked(d.DailyTrialScores, date, score)) {
    result.improved = true;
    result.crystals = wrapAdd(result.crystals, wrapSub(score, storedScore) / 100);
  }
  if (result.improved) d.Crystals = wrapAdd(d.Crystals, result.crystals);
  return result;
}

bool ModeRecords::UpdateEndlessHighWave(std::int64_t level, std::int64_t wave) {
  return raise(store_, &PlayerData::EndlessHighWaves, level, wave);
}
std::int64_t ModeRecords::GetEndlessHighWave(std::int64_t level) const {
  return read(store_, &PlayerData::EndlessHighWaves, level);
}
bool ModeRecords::UpdateEndlessHighScore(std::int64_t level, std::int64_t score) {
  return raise(store_, &PlayerData::EndlessHighScores, level, score);
}
std::int64_t ModeRecords::GetEndlessHighScore(std::int64_t level) const {
  return read(store_, &PlayerData::EndlessHighScores, level);
}

void ModeRecords::CompleteMazeLevel(std::int64_t map) {
  store_.UpdateProfile([&](PlayerData& d) { return markLocked(d.MazeCompletedMaps, map); });
}
bool ModeRecords::IsMazeLevelCompleted(std::int64_t map) const {
  return store_.ReadProfile([&](const PlayerData& d) { return isMarked(d.MazeCompletedMaps, map); });
}
void ModeRecords::SetMazeHighScore(std::int64_t map, std::int64_t score) {
  raise(store_, &PlayerData::MazeHighScores, map, score);
}
std::int64_t ModeRecords::GetMazeHighScore(std::int64_t map) const {
  return read(store_, &PlayerData::MazeHighScores, map);
}
void ModeRecords::SetMazeStarRating(std::int64_t map, std::int64_t stars) {
  raise(store_, &PlayerData::MazeStarRatings, map, stars);
}
std::int64_t ModeRecords::GetMazeStarRating(std::int64_t map) const {
  return read(store_, &PlayerData::MazeStarRatings, map);
}
void ModeRecords::UpdateMazeEndlessHighWave(std::int64_t map, std::int64_t wave) {
  raise(store_, &PlayerData::MazeEndlessHighWaves, map, wave);
}
std::int64_t ModeRecords::GetMazeEndlessHighWave(std::int64_t map) const {
  return read(store_, &PlayerData::MazeEndlessHighWaves, map);
}
void ModeRecords::UpdateMazeEndlessHighScore(std::int64_t map, std::int64_t score) {
  raise(store_, &PlayerData::MazeEndlessHighScores, map, score);
}
std::int64_t ModeRecords::GetMazeEndlessHighScore(std::int64_t map) const {
  return read(store_, &PlayerData::MazeEndlessHighScores, map);
}

void ModeRecords::UpdateEscalationHighScore(std::int64_t level, std::int64_t score) {
  raise(store_, &PlayerData::EscalationHighScores, level, score);
}
std::int64_t ModeRecords::GetEscalationHighScore(std::int64_t level) const {
  return read(store_, &PlayerData::EscalationHighScores, level);
}
void ModeRecords::UpdateEscalationHighWave(std::int64_t level, std::int64_t wave) {
  raise(store_, &PlayerData::EscalationHighWaves, level, wave);
}
std::int64_t ModeRecords::GetEscalationHighWave(std::int64_t level) const {
  return read(store_, &PlayerData::EscalationHighWaves, level);
}

std::int64_t ModeRecords::GetEndlessGateBestWaves(std::int64_t gate) const {
  return read(store_, &PlayerData::EndlessGateBestWaves, gate);
}
std::int64_t ModeRecords::GetEndlessGateBestScore(std::int64_t gate) const {
  return read(store_, &PlayerData::EndlessGateBestScores, gate);
}
std::int64_t ModeRecords::GetEndlessGateHighestUnlocked() const {
  return store_.ReadProfile([](const PlayerData& d) { return d.EndlessGateHighestUnlocked; });
}

std::tuple<bool, bool, bool, std::int64_t> ModeRecords::UpdateEndlessGateRun(std::int64_t gate, std::int64_t waves,
                                                                             std::int64_t score, std::int64_t target) {
  GateRun run;
  store_.UpdateProfile([&](PlayerData& d) {
    run = updateEndlessGateRunLocked(d, gate, waves, score, target);
    return run.Changed();
  });
  return {run.bestWavesRose, run.bestScoreRose, run.gateUnlocked, run.crystals};
}

double ModeRecords::EndlessCrystalGainMult() const {
  return store_.ReadProfile([](const PlayerData& d) { return endlessCrystalGainMultLocked(d); });
}

std::string_view ModeRecords::EndlessBreachRankLabel() const {
  const std::int64_t gate = GetEndlessGateHighestUnlocked();
  return gate >= 0 && gate < static_cast<std::int64_t>(kRankLabels.size()) ? kRankLabels[static_cast<std::size_t>(gate)]
                                                                           : kBeyondTheGates;
}

std::pair<std::int64_t, std::int64_t> ModeRecords::GetDailyTrialRecord(std::string_view date) const {
  return store_.ReadProfile([&](const PlayerData& d) {
    return std::pair{valueAt(d.DailyTrialWaves, date), valueAt(d.DailyTrialScores, date)};
  });
}

std::pair<bool, std::int64_t> ModeRecords::UpdateDailyTrialRecord(std::string_view date, std::int64_t waves,
                                                                  std::int64_t score) {
  DailyTrialResult result;
  store_.UpdateProfile([&](PlayerData& d) {
    result = updateDailyTrialRecordLocked(d, date, waves, score);
    return result.improved;
  });
  return {result.improved, result.crystals};
}

}  // namespace lq::save
