#include "internal/save/campaign_progression.h"

#include <optional>

#include "internal/save/go_int.h"
#include "internal/save/profile_maps.h"
#include "internal/save/tower_progression.h"

namespace lq::save {
namespace {

// The key of the level's records at the tier; none for a tier without them.
std::optional<std::int64_t> tierKey(std::int64_t level, data::DifficultyTier tier) {
  const auto t = static_cast<std::int64_t>(tier);
  if (t < 0 || t > 3) return std::nullopt;
  return data::DiffKey(level, tier);
}

// 50 + 10 x level for a tier's first clear, 10 + 2 x level after it.
std::int64_t baseReward(std::int64_t level, bool firstClear) {
  return firstClear ? wrapAdd(50, wrapMul(10, level)) : wrapAdd(10, wrapMul(2, level));
}

}  // namespace

LevelClear completeLevelAtDifficultyLocked(PlayerData& d, std::int64_t level, data::DifficultyTier tier,
                                           std::int64_t score) {
  const std::optional<std::int64_t> key = tierKey(level, tier);
  if (!key) return {};
  const bool firstClear = !isMarked(d.DifficultyCompleted, *key);
  markLocked(d.DifficultyCompleted, *key);
  markLocked(d.CompletedLevels, level);
  raiseLocked(d.DifficultyHighScores, *key, score);
  raiseLocked(d.HighScores, level, score);

  LevelClear clear{.recorded = true};
  clear.crystals = truncToInt64(static_cast<double>(baseReward(level, firstClear)) * data::CrystalMult(tier));
  // Paid straight into the balance: the endless gates' gain is for other
  // earnings.
  d.Crystals = wrapAdd(d.Crystals, clear.crystals);
  clear.unlockedTowers = autoUnlockTowersLocked(d, wrapAdd(level, 1));
  return clear;
}

bool setDifficultyStarsLocked(PlayerData& d, std::int64_t level, data::DifficultyTier tier, std::int64_t stars) {
  const std::optional<std::int64_t> key = tierKey(level, tier);
  if (!key || !raiseLocked(d.DifficultyStars, *key, stars)) return false;
  raiseLocked(d.StarRatings, level, stars);
  return true;
}

bool isLevelCompletedAtDifficultyLocked(const PlayerData& d, std::int64_t level, data::DifficultyTier tier) {
  const std::optional<std::int64_t> key = tierKey(level, tier);
  return key && isMarked(d.DifficultyCompleted, *key);
}

bool isDifficultyUnlockedLocked(const PlayerData& d, std::int64_t level, data::DifficultyTier tier) {
  switch (tier) {
    case data::DifficultyTier::Easy:
    case data::DifficultyTier::Normal:
      return true;
    case data::DifficultyTier::Hard:
      return isLevelCompletedAtDifficultyLocked(d, level, data::DifficultyTier::Normal);
    case data::DifficultyTier::Extreme:
      return isLevelCompletedAtDifficultyLocked(d, level, data::DifficultyTier::Hard);
  }
  return false;
}

data::DifficultyTier highestCompletedDifficultyLocked(const PlayerData& d, std::int64_t level) {
  for (auto it = data::AllDifficultyTiers.rbegin(); it != data::AllDifficultyTiers.rend(); ++it) {
    if (isLevelCompletedAtDifficultyLocked(d, level, *it)) return *it;
  }
  return isMarked(d.CompletedLevels, level) ? data::DifficultyTier::Normal : static_cast<data::DifficultyTier>(-1);
}

bool CampaignProgression::IsLevelCompleted(std::int64_t level) const {
  return store_.ReadProfile([&](const PlayerData& d) { return isMarked(d.CompletedLevels, level); });
}

std::int64_t CampaignProgression::GetHighScore(std::int64_t level) const {
  return store_.ReadProfile([&](const PlayerData& d) { return valueAt(d.HighScores, level); });
}

std::int64_t CampaignProgression::GetStarRating(std::int64_t level) const {
  return store_.ReadProfile([&](const PlayerData& d) { return valueAt(d.StarRatings, level); });
}

void CampaignProgression::SetStarRating(std::int64_t level, std::int64_t stars) {
  store_.UpdateProfile([&](PlayerData& d) { return raiseLocked(d.StarRatings, level, stars); });
}

bool CampaignProgression::IsLevelCompletedAtDifficulty(std::int64_t level, data::DifficultyTier tier) const {
  return store_.ReadProfile([&](const PlayerData& d) { return isLevelCompletedAtDifficultyLocked(d, level, tier); });
}

std::int64_t CampaignProgression::GetDifficultyStars(std::int64_t level, data::DifficultyTier tier) const {
  const std::optional<std::int64_t> key = tierKey(level, tier);
  if (!key) return 0;
  return store_.ReadProfile([&](const PlayerData& d) { return valueAt(d.DifficultyStars, *key); });
}

void CampaignProgression::SetDifficultyStars(std::int64_t level, data::DifficultyTier tier, std::int64_t stars) {
  store_.UpdateProfile([&](PlayerData& d) { return setDifficultyStarsLocked(d, level, tier, stars); });
}

bool CampaignProgression::IsDifficultyUnlocked(std::int64_t level, data::DifficultyTier tier) const {
  return store_.ReadProfile([&](const PlayerData& d) { return isDifficultyUnlockedLocked(d, level, tier); });
}

data::DifficultyTier CampaignProgression::GetHighestCompletedDifficulty(std::int64_t level) const {
  return store_.ReadProfile([&](const PlayerData& d) { return highestCompletedDifficultyLocked(d, level); });
}

std::int64_t CampaignProgression::CompleteLevelAtDifficulty(std::int64_t level, data::DifficultyTier tier,
                                                            std::int64_t score) {
  const LevelClear clear =
      store_.WriteProfile([&](PlayerData& d) { return completeLevelAtDifficultyLocked(d, level, tier, score); });
  if (clear.unlockedTowers) store_.requestSave();
  if (clear.recorded) store_.requestSave();
  return clear.crystals;
}

std::int64_t CampaignProgression::CompleteLevel(std::int64_t level, std::int64_t score) {
  return CompleteLevelAtDifficulty(level, data::DifficultyTier::Normal, score);
}

}  // namespace lq::save
