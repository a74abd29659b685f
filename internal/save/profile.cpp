#include "internal/save/profile.h"

#include <algorithm>
#include <cstdint>

#include "internal/data/difficulty.h"
#include "internal/save/codex.h"
#include "internal/save/coop_progression.h"
#include "internal/save/go_int.h"
#include "internal/save/tower_progression.h"
#include "internal/save/versus_progression.h"

namespace lq::save {

PlayerData defaultPlayerData() {
  PlayerData d;
  d.Version = kProfileVersion;
  d.UnlockedTowers.emplace();
  (*d.UnlockedTowers)["pulse"] = true;
  (*d.UnlockedTowers)["missile"] = true;

  d.CoopCampaign.NextStoryOperation = 1;
  d.CoopCampaign.Operations.emplace();
  d.CoopCampaign.StoryFlags.emplace();
  d.CoopCampaign.CosmeticUnlocks.emplace();
  d.VersusCareer.TowerMastery.emplace();
  d.VersusCareer.CosmeticUnlocks.emplace();

  d.UnlockedSkills.emplace();
  d.ActiveModes.emplace();
  d.TargetingModes.emplace();
  d.TargetingFilters.emplace();
  d.CompletedLevels.emplace();
  d.HighScores.emplace();
  d.EndlessHighWaves.emplace();
  d.EndlessHighScores.emplace();
  d.DailyTrialWaves.emplace();
  d.DailyTrialScores.emplace();
  d.StarRatings.emplace();
  d.SeenEnemies.emplace();
  d.HeardMusic.emplace();
  d.SeenTransmissions.emplace();
  d.SeenSynergies.emplace();
  d.SynergyXP.emplace();
  d.SynergyPlusSeen.emplace();
  d.StarUpgrades.emplace();
  d.Achievements.emplace();
  d.AchievementProgress.emplace();
  d.MasteryCompleted.emplace();
  d.MasteryPerks.emplace();
  d.GauntletCompleted.emplace();
  d.DifficultyCompleted.emplace();
  d.DifficultyHighScores.emplace();
  d.DifficultyStars.emplace();
  d.CustomHighScores.emplace();
  d.CustomStarRatings.emplace();
  d.CustomBestWaves.emplace();
  d.CompletedChallenges.emplace();
  d.CoopCommands.emplace();
  return d;
}

namespace {

template <typename M>
void ensure(std::optional<M>& m) {
  if (!m) m.emplace();
}

void ensureProgressMaps(PlayerData& d) {
  if (!d.UnlockedTowers) {
    d.UnlockedTowers.emplace();
    (*d.UnlockedTowers)["pulse"] = true;
    (*d.UnlockedTowers)["missile"] = true;
  }
  ensure(d.UnlockedSkills);
  ensure(d.ActiveModes);
  ensure(d.TargetingModes);
  ensure(d.TargetingFilters);
  ensure(d.CompletedLevels);
  ensure(d.HighScores);
  ensure(d.EndlessHighWaves);
  ensure(d.EndlessHighScores);
  ensure(d.DailyTrialWaves);
  ensure(d.DailyTrialScores);
  ensure(d.StarRatings);
  ensure(d.SeenEnemies);
  ensure(d.HeardMusic);
  ensure(d.SeenTransmissions);
  ensure(d.SeenSynergies);
  ensure(d.SynergyXP);
  ensure(d.SynergyPlusSeen);
  ensure(d.SeenCorruptions);
  ensure(d.StarUpgrades);
  ensure(d.Achievements);
  ensure(d.AchievementProgress);
  ensure(d.MasteryCompleted);
  ensure(d.MasteryPerks);
  ensure(d.GauntletCompleted);
  ensure(d.CompletedChallenges);
  ensure(d.DifficultyCompleted);
  ensure(d.DifficultyHighScores);
  ensure(d.DifficultyStars);
  ensure(d.CustomHighScores);
  ensure(d.CustomStarRatings);
  ensure(d.CustomBestWaves);
  ensure(d.RogueArchetypeStats);
  if (!d.LifetimeStats) d.LifetimeStats.emplace();
  ensure(d.LifetimeStats->TowerUsageCounts);
  ensure(d.LifetimeStats->TowerDamageDealt);
  ensure(d.LifetimeStats->EnemyKillCounts);
  ensure(d.LifetimeStats->ModeStat);
}

// Raises entry key of to up to value when value is positive; a missing entry
// counts as 0.
void raiseTo(HashMap<std::int64_t, std::int64_t>& to, std::int64_t key, std::int64_t value) {
  if (value <= 0) return;
  std::int64_t& current = to[key];
  current = std::max(current, value);
}

// Profiles from before difficulty tiers hold only the per-level records; a
// completed level counts as cleared on Normal, whatever its stored value.
void copyIntoNormalTier(PlayerData& d) {
  for (const auto& [level, done] : *d.CompletedLevels) {
    const std::int64_t key = data::DiffKey(level, data::DifficultyTier::Normal);
    (*d.DifficultyCompleted)[key] = true;
    if (auto it = d.StarRatings->find(level); it != d.StarRatings->end()) raiseTo(*d.DifficultyStars, key, it->second);
    if (auto it = d.HighScores->find(level); it != d.HighScores->end())
      raiseTo(*d.DifficultyHighScores, key, it->second);
  }
}

}  // namespace

bool normalizeProfile(PlayerData& d) {
  initCoopProgress(d);
  initVersusCareer(d);
  ensureProgressMaps(d);
  copyIntoNormalTier(d);
  (*d.UnlockedTowers)["pulse"] = true;
  (*d.UnlockedTowers)["missile"] = true;

  std::int64_t highest = 0;
  for (const auto& [level, done] : *d.CompletedLevels) highest = std::max(highest, level);
  // The level after the highest one cleared; wraps like the key arithmetic.
  const bool unlocked = highest > 0 && autoUnlockTowersLocked(d, wrapAdd(highest, 1));

  grantFreeRepriseLocked(d);
  return unlocked;
}

}  // namespace lq::save
