// A save manager for tests: answers from fields and records every write the
// encounter makes through the role and its optional capabilities.
#pragma once

#include <string>
#include <vector>

#include "internal/save/endless.h"
#include "internal/scenes/gameplay/roles.h"

namespace lq::gameplay {

class RecordingSaveManager final : public SaveManager,
                                   public ProfileFlusher,
                                   public TrainingLessonRecorder,
                                   public EndlessSnapshotCapacityPreparer,
                                   public ProgressCapacityPreparer {
 public:
  struct LessonRecord {
    std::string lesson;
    bool practiced, completed, leftEarly;
  };

  std::string GetSelectedHero() override { return selectedHero; }
  std::vector<data::TowerID> GetUnlockedTowers() override { return unlocked; }
  bool HasSeenFlyingEnemies() override { return false; }
  bool HasSeenTowerShowcase(std::string_view) override { return true; }
  bool IsMasteryCompleted(std::int64_t) override { return false; }
  std::array<data::ARIAAbilityType, 4> GetARIASlots() override { return {}; }
  void SetARIASlot(std::int64_t, data::ARIAAbilityType) override {}
  void SetTargetingMode(std::string_view, data::TargetMode, std::int8_t) override {}
  void MarkMusicHeard(std::int64_t track) override { heard.push_back(track); }
  bool IsPerfLoggingEnabled() override { return perfLogging; }
  bool IsPhotosensitiveMode() override { return false; }
  void SaveActiveEndlessRun(const save::EndlessSaveData* run) override {
    if (run != nullptr) savedRuns.push_back(*run);
  }
  void FlushNow() override { ++flushes; }
  void RecordTrainingLesson(std::string_view lesson, bool practiced, bool completed,
                            bool leftEarly) override {
    lessons.push_back({std::string(lesson), practiced, completed, leftEarly});
  }
  void PrepareEndlessSnapshotCapacity(std::int64_t towers) override { snapshotCapacity = towers; }
  void PrepareProgressCapacity(std::int64_t enemyDefs, std::int64_t achievementDefs) override {
    progressCapacity = {enemyDefs, achievementDefs};
  }

  std::string selectedHero;
  std::vector<data::TowerID> unlocked;
  bool perfLogging = false;
  std::vector<std::int64_t> heard;
  std::vector<save::EndlessSaveData> savedRuns;
  int flushes = 0;
  std::vector<LessonRecord> lessons;
  std::int64_t snapshotCapacity = 0;
  std::pair<std::int64_t, std::int64_t> progressCapacity{-1, -1};
};

}  // namespace lq::gameplay
