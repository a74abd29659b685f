// The campaign record: for every level whether it was cleared, its best score
// and best star rating, over all difficulty tiers and per tier (kept under the
// level-tier key level x 4 + tier); which tiers may be chosen; and the
// crystals every clear pays. Scores and stars only ever rise.
//
// Only the tiers Easy to Extreme have records: any other tier would name
// another level's record (level x 4 + 4 is level + 1 at Easy), so it changes
// nothing, pays nothing and reads as false or 0.
#pragma once

#include <cstdint>

#include "internal/data/difficulty.h"
#include "internal/save/profile.h"
#include "internal/save/profile_store.h"

namespace lq::save {

// ---- Rules, run by a caller that holds the data lock.

struct LevelClear {
  bool recorded = false;  // false for a tier outside Easy..Extreme
  std::int64_t crystals = 0;
  bool unlockedTowers = false;  // the clear opened new tower types
};
// Records a clear at the tier, pays its crystals (first clears per tier pay
// more; the tier scales them) and unlocks the towers up to the next level.
LevelClear completeLevelAtDifficultyLocked(PlayerData& d, std::int64_t level, data::DifficultyTier tier,
                                           std::int64_t score);
// Keeps the better rating at the tier and, when that rose, over all tiers.
bool setDifficultyStarsLocked(PlayerData& d, std::int64_t level, data::DifficultyTier tier, std::int64_t stars);
bool isLevelCompletedAtDifficultyLocked(const PlayerData& d, std::int64_t level, data::DifficultyTier tier);
// Easy and Normal always; Hard after a Normal clear; Extreme after a Hard one.
bool isDifficultyUnlockedLocked(const PlayerData& d, std::int64_t level, data::DifficultyTier tier);
// The highest tier cleared; Normal for a level cleared before tiers were
// recorded; -1 when never cleared.
data::DifficultyTier highestCompletedDifficultyLocked(const PlayerData& d, std::int64_t level);

// ---- The manager's operations.
class CampaignProgression : ProfileArea {
 public:
  bool IsLevelCompleted(std::int64_t level) const;
  std::int64_t GetHighScore(std::int64_t level) const;
  std::int64_t GetStarRating(std::int64_t level) const;
  // Keeps the higher rating (not clamped); a save only when it rose.
  void SetStarRating(std::int64_t level, std::int64_t stars);

  bool IsLevelCompletedAtDifficulty(std::int64_t level, data::DifficultyTier tier) const;
  std::int64_t GetDifficultyStars(std::int64_t level, data::DifficultyTier tier) const;
  // A save only when the tier's rating rose.
  void SetDifficultyStars(std::int64_t level, data::DifficultyTier tier, std::int64_t stars);
  bool IsDifficultyUnlocked(std::int64_t level, data::DifficultyTier tier) const;
  data::DifficultyTier GetHighestCompletedDifficulty(std::int64_t level) const;

  // Records a won stage and answers the crystals it paid. Every recorded
  // clear requests a save, and one more when it unlocked towers.
  std::int64_t CompleteLevelAtDifficulty(std::int64_t level, data::DifficultyTier tier, std::int64_t score);
  // The same at Normal.
  std::int64_t CompleteLevel(std::int64_t level, std::int64_t score);

 protected:
  explicit CampaignProgression(ProfileStore& store) : ProfileArea(store) {}
};

}  // namespace lq::save
