// The hub's view of the active profile: its settings and the campaign and
// unlock records it shows, read under the save manager's lock.
#pragma once

#include "internal/save/manager.h"
#include "internal/scenes/stageselect/stageselect.h"

namespace lq::desktop {

class hubSaves final : public stageselect::SaveManager, public stageselect::PresentationRevisionReader {
 public:
  explicit hubSaves(save::Manager& manager) : manager_(manager) {}

  int32_t GetUIScale() override { return static_cast<int32_t>(manager_.Settings().GetUIScale()); }
  bool IsHighContrastTextEnabled() override { return manager_.Settings().IsHighContrastTextEnabled(); }
  bool IsPhotosensitiveMode() override { return manager_.Settings().IsPhotosensitiveMode(); }
  bool IsPerfLoggingEnabled() override { return manager_.Settings().IsPerfLoggingEnabled(); }
  bool IsTutorialCompleted() override { return manager_.IsTutorialCompleted(); }
  bool IsLevelCompleted(int64_t level) override;
  int64_t GetHighScore(int64_t level) override;
  int64_t GetStarRating(int64_t level) override;
  int64_t GetEndlessHighWave(int64_t level) override;
  int64_t GetEndlessHighScore(int64_t level) override;
  bool IsMasteryCompleted(int64_t level) override;
  bool IsDifficultyUnlocked(int64_t level, int64_t tier) override;
  int64_t GetHighestCompletedDifficulty(int64_t level) override;
  int64_t GetCrystals() override;
  bool IsTowerUnlocked(std::string_view tower) override;
  int64_t CountUnlockedSkills(std::string_view tower) override;
  bool AnySynergySeen() override;
  int64_t GetEndlessGateHighestUnlocked() override;
  void MarkMusicHeard(int64_t track) override;
  std::optional<bindings::BindingData> GetInputBindings() override { return manager_.GetInputBindings(); }
  uint64_t PresentationRevision() override { return manager_.PresentationRevision(); }

 private:
  save::Manager& manager_;
};

}  // namespace lq::desktop
