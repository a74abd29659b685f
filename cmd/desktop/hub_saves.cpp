#include "cmd/desktop/hub_saves.h"

namespace lq::desktop {

bool hubSaves::IsLevelCompleted(int64_t level) { return manager_.IsLevelCompleted(level); }
int64_t hubSaves::GetHighScore(int64_t level) { return manager_.GetHighScore(level); }
int64_t hubSaves::GetStarRating(int64_t level) { return manager_.GetStarRating(level); }
int64_t hubSaves::GetEndlessHighWave(int64_t level) { return manager_.GetEndlessHighWave(level); }
int64_t hubSaves::GetEndlessHighScore(int64_t level) { return manager_.GetEndlessHighScore(level); }
bool hubSaves::IsMasteryCompleted(int64_t level) { return manager_.IsMasteryCompleted(level); }

bool hubSaves::IsDifficultyUnlocked(int64_t level, int64_t tier) {
  return manager_.IsDifficultyUnlocked(level, static_cast<data::DifficultyTier>(tier));
}

// -1 when the level was never cleared.
int64_t hubSaves::GetHighestCompletedDifficulty(int64_t level) {
  return static_cast<int64_t>(manager_.GetHighestCompletedDifficulty(level));
}

int64_t hubSaves::GetCrystals() { return manager_.GetCrystals(); }
bool hubSaves::IsTowerUnlocked(std::string_view tower) { return manager_.IsTowerUnlocked(tower); }
int64_t hubSaves::CountUnlockedSkills(std::string_view tower) {
  return static_cast<int64_t>(manager_.GetUnlockedSkillsForTower(tower).size());
}
bool hubSaves::AnySynergySeen() {
  return manager_.ReadProfile([](const save::PlayerData& d) {
    if (!d.SeenSynergies) return false;
    for (const auto& [id, seen] : *d.SeenSynergies) {
      if (seen) return true;
    }
    return false;
  });
}
int64_t hubSaves::GetEndlessGateHighestUnlocked() { return manager_.GetEndlessGateHighestUnlocked(); }
void hubSaves::MarkMusicHeard(int64_t track) { manager_.MarkMusicHeard(track); }

}  // namespace lq::desktop
