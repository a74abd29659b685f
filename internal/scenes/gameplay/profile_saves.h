// The encounter's view of the player's profile, answered by the program's
// save manager: every row forwards to the manager's own operation, which
// takes the manager's lock and requests the save.
#pragma once

#include "internal/save/manager.h"
#include "internal/scenes/gameplay/roles.h"

namespace lq::gameplay {

class ProfileSaves final : public SaveManager,
                           public UnlockedTowerReader,
                           public ProfileFlusher,
                           public ProgressCapacityPreparer,
                           public EndlessSnapshotCapacityPreparer,
                           public TrainingLessonRecorder {
 public:
  explicit ProfileSaves(save::Manager& manager) : manager_(manager) {}

  std::string GetSelectedHero() override { return manager_.GetSelectedHero(); }
  std::vector<data::TowerID> GetUnlockedTowers() override { return manager_.GetUnlockedTowers(); }
  void GetUnlockedTowersInto(std::vector<data::TowerID>& out) override { manager_.GetUnlockedTowersInto(out); }
  bool HasSeenFlyingEnemies() override { return manager_.HasSeenFlyingEnemies(); }
  bool HasSeenTowerShowcase(std::string_view towerID) override { return manager_.HasSeenTowerShowcase(towerID); }
  bool IsMasteryCompleted(std::int64_t level) override { return manager_.IsMasteryCompleted(level); }
  std::array<data::ARIAAbilityType, 4> GetARIASlots() override { return manager_.GetARIASlots(); }
  void SetARIASlot(std::int64_t slot, data::ARIAAbilityType ability) override { manager_.SetARIASlot(slot, ability); }
  void SetTargetingMode(std::string_view towerType, data::TargetMode mode, std::int8_t filter) override {
    manager_.SetTargetingMode(towerType, mode, filter);
  }
  void MarkMusicHeard(std::int64_t track) override { manager_.MarkMusicHeard(track); }
  bool IsPerfLoggingEnabled() override { return manager_.Settings().IsPerfLoggingEnabled(); }
  bool IsPhotosensitiveMode() override { return manager_.Settings().IsPhotosensitiveMode(); }
  void SaveActiveEndlessRun(const save::EndlessSaveData* run) override { manager_.SaveActiveEndlessRun(run); }
  void ClearActiveEndlessRun() override { manager_.ClearActiveEndlessRun(); }

  // ---- codex
  bool IsEnemySeen(std::string_view id) override { return manager_.IsEnemySeen(id); }
  void MarkEnemySeen(std::string_view id) override { manager_.MarkEnemySeen(id); }
  void MarkTransmissionSeen(std::string_view id) override { manager_.MarkTransmissionSeen(id); }
  void SetTutorialCompleted(bool done) override { manager_.SetTutorialCompleted(done); }

  // ---- results of a stage; tiers are the difficulty tier's number
  std::int64_t CompleteLevelAtDifficulty(std::int64_t level, std::int64_t tier, std::int64_t score) override {
    return manager_.CompleteLevelAtDifficulty(level, static_cast<data::DifficultyTier>(tier), score);
  }
  void SetDifficultyStars(std::int64_t level, std::int64_t tier, std::int64_t stars) override {
    manager_.SetDifficultyStars(level, static_cast<data::DifficultyTier>(tier), stars);
  }
  void SetStarRating(std::int64_t level, std::int64_t stars) override { manager_.SetStarRating(level, stars); }
  void AddCrystals(std::int64_t amount) override { manager_.AddCrystals(amount); }
  void CompleteChallenge(std::string_view challenge) override { manager_.CompleteChallenge(challenge); }
  void RecordMatchStats(save::MatchStatsReport report) override { manager_.RecordMatchStats(report); }

  // ---- records of the other modes
  std::pair<bool, std::int64_t> UpdateDailyTrialRecord(std::string_view date, std::int64_t waves,
                                                       std::int64_t score) override {
    return manager_.UpdateDailyTrialRecord(date, waves, score);
  }
  void UpdateEndlessHighWave(std::int64_t level, std::int64_t wave) override {
    manager_.UpdateEndlessHighWave(level, wave);
  }
  bool UpdateEndlessHighScore(std::int64_t level, std::int64_t score) override {
    return manager_.UpdateEndlessHighScore(level, score);
  }

  // ---- tower skills as the stat lines fold them in
  std::vector<std::string> GetUnlockedSkillsForTower(std::string_view tower) override {
    return manager_.GetUnlockedSkillsForTower(tower);
  }
  std::string GetActiveMode(std::string_view tower) override { return manager_.GetActiveMode(tower); }

  // ---- hero experience
  std::int64_t GetHeroXP(std::string_view hero) override { return manager_.GetHeroXP(hero); }
  std::int64_t GetHeroLevel(std::string_view hero) override { return manager_.GetHeroLevel(hero); }
  void AddHeroXP(std::string_view hero, std::int64_t amount) override { manager_.AddHeroXP(hero, amount); }

  // ---- synergies and perks
  std::int64_t GetSynergyLevel(std::string_view id) override { return manager_.GetSynergyLevel(id); }
  std::int64_t GetSynergyXP(std::string_view id) override { return manager_.GetSynergyXP(id); }
  bool IsSynergySeen(std::string_view id) override { return manager_.IsSynergySeen(id); }
  void MarkSynergySeen(std::string_view id) override { manager_.MarkSynergySeen(id); }
  bool IsSynergyPlusSeen(std::string_view id) override { return manager_.IsSynergyPlusSeen(id); }
  void MarkSynergyPlusSeen(std::string_view id) override { manager_.MarkSynergyPlusSeen(id); }
  void AddSynergyXP(std::string_view id, std::int64_t amount) override { manager_.AddSynergyXP(id, amount); }
  data::MasteryPerkMods GetMasteryPerkMods() override { return manager_.GetMasteryPerkMods(); }
  std::vector<const data::EvolutionPath*> GetActiveEquippedPaths() override {
    return manager_.GetActiveEquippedPaths();
  }

  // ---- optional capabilities
  void FlushNow() override { manager_.FlushNow(); }
  void PrepareProgressCapacity(std::int64_t extraEnemies, std::int64_t extraAchievements) override {
    manager_.PrepareProgressCapacity(extraEnemies, extraAchievements);
  }
  void RecordTrainingLesson(std::string_view lesson, bool practiced, bool completed, bool leftEarly) override {
    manager_.RecordTrainingLesson(lesson, practiced, completed, leftEarly);
  }
  void PrepareEndlessSnapshotCapacity(std::int64_t towers) override { manager_.PrepareEndlessSnapshotCapacity(towers); }

 private:
  save::Manager& manager_;
};

}  // namespace lq::gameplay
