#include "cmd/desktop/hub_saves.h"

namespace lq::desktop {
namespace {

// A campaign level's record at one tier is kept under level * 4 + tier.
int64_t tierKey(int64_t level, int64_t tier) { return level * 4 + tier; }

template <class M, class K>
auto lookup(const M& map, const K& key) {
  using V = typename std::decay_t<decltype(*map)>::mapped_type;
  if (!map) return V{};
  auto it = map->find(key);
  return it == map->end() ? V{} : it->second;
}

}  // namespace

bool hubSaves::IsLevelCompleted(int64_t level) {
  return manager_.ReadProfile([&](const save::PlayerData& d) { return lookup(d.CompletedLevels, level); });
}
int64_t hubSaves::GetHighScore(int64_t level) {
  return manager_.ReadProfile([&](const save::PlayerData& d) { return lookup(d.HighScores, level); });
}
int64_t hubSaves::GetStarRating(int64_t level) {
  return manager_.ReadProfile([&](const save::PlayerData& d) { return lookup(d.StarRatings, level); });
}
int64_t hubSaves::GetEndlessHighWave(int64_t level) {
  return manager_.ReadProfile([&](const save::PlayerData& d) { return lookup(d.EndlessHighWaves, level); });
}
int64_t hubSaves::GetEndlessHighScore(int64_t level) {
  return manager_.ReadProfile([&](const save::PlayerData& d) { return lookup(d.EndlessHighScores, level); });
}
bool hubSaves::IsMasteryCompleted(int64_t level) {
  return manager_.ReadProfile([&](const save::PlayerData& d) { return lookup(d.MasteryCompleted, level); });
}

// EASY and NORMAL always; HARD after a NORMAL clear; EXTREME after a HARD one.
bool hubSaves::IsDifficultyUnlocked(int64_t level, int64_t tier) {
  if (tier == 0 || tier == 1) return true;
  if (tier != 2 && tier != 3) return false;
  return manager_.ReadProfile([&](const save::PlayerData& d) { return lookup(d.DifficultyCompleted, tierKey(level, tier - 1)); });
}

int64_t hubSaves::GetHighestCompletedDifficulty(int64_t level) {
  return manager_.ReadProfile([&](const save::PlayerData& d) -> int64_t {
    for (int64_t tier = 3; tier >= 0; --tier) {
      if (lookup(d.DifficultyCompleted, tierKey(level, tier))) return tier;
    }
    return lookup(d.CompletedLevels, level) ? 1 : -1;
  });
}

int64_t hubSaves::GetCrystals() {
  return manager_.ReadProfile([](const save::PlayerData& d) { return d.Crystals; });
}
bool hubSaves::IsTowerUnlocked(std::string_view tower) {
  return manager_.ReadProfile([&](const save::PlayerData& d) { return lookup(d.UnlockedTowers, tower); });
}
int64_t hubSaves::CountUnlockedSkills(std::string_view tower) {
  return manager_.ReadProfile([&](const save::PlayerData& d) -> int64_t {
    const auto skills = lookup(d.UnlockedSkills, tower);
    return skills ? static_cast<int64_t>(skills->size()) : 0;
  });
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
int64_t hubSaves::GetEndlessGateHighestUnlocked() {
  return manager_.ReadProfile([](const save::PlayerData& d) { return d.EndlessGateHighestUnlocked; });
}
void hubSaves::MarkMusicHeard(int64_t track) {
  manager_.UpdateProfile([&](save::PlayerData& d) {
    if (lookup(d.HeardMusic, track)) return false;
    if (!d.HeardMusic) d.HeardMusic.emplace();
    (*d.HeardMusic)[track] = true;
    return true;
  });
}

}  // namespace lq::desktop
