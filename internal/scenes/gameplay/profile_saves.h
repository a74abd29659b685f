// The encounter's view of the player's profile, answered by the program's
// save manager. Reads come from the active profile under the manager's
// shared lock; the few writes an encounter makes during play go through the
// manager's update path, which requests the save.
#pragma once

#include "internal/save/manager.h"
#include "internal/scenes/gameplay/roles.h"

namespace lq::gameplay {

class ProfileSaves final : public SaveManager,
                           public UnlockedTowerReader,
                           public ProfileFlusher,
                           public ProgressCapacityPreparer {
 public:
  explicit ProfileSaves(save::Manager& manager) : manager_(manager) {}

  std::string GetSelectedHero() override;
  std::vector<data::TowerID> GetUnlockedTowers() override;
  void GetUnlockedTowersInto(std::vector<data::TowerID>& out) override;
  bool HasSeenFlyingEnemies() override;
  bool HasSeenTowerShowcase(std::string_view towerID) override;
  bool IsMasteryCompleted(std::int64_t level) override;
  std::array<data::ARIAAbilityType, 4> GetARIASlots() override;
  void SetARIASlot(std::int64_t slot, data::ARIAAbilityType ability) override;
  void SetTargetingMode(std::string_view towerType, data::TargetMode mode, std::int8_t filter) override;
  void MarkMusicHeard(std::int64_t track) override;
  bool IsPerfLoggingEnabled() override;
  bool IsPhotosensitiveMode() override;
  void SaveActiveEndlessRun(const save::EndlessSaveData* run) override;
  bool IsEnemySeen(std::string_view id) override;
  void MarkEnemySeen(std::string_view id) override;

  void FlushNow() override { manager_.FlushNow(); }
  void PrepareProgressCapacity(std::int64_t extraEnemies, std::int64_t extraAchievements) override {
    manager_.PrepareProgressCapacity(extraEnemies, extraAchievements);
  }

 private:
  save::Manager& manager_;
};

}  // namespace lq::gameplay
