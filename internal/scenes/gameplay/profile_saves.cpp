#include "internal/scenes/gameplay/profile_saves.h"

#include <type_traits>

#include "internal/data/enemies.h"
#include "internal/data/towers.h"
#include "internal/save/endless.h"

namespace lq::gameplay {
namespace {

bool isMarked(const auto& map, const auto& key) {
  if (!map) return false;
  auto it = map->find(key);
  return it != map->end() && static_cast<bool>(it->second);
}

// Stores true under the key; false when it was marked already, so no save
// is asked for.
bool mark(auto& map, const auto& key) {
  if (isMarked(map, key)) return false;
  if (!map) map.emplace();
  using Key = typename std::decay_t<decltype(*map)>::key_type;
  (*map)[Key(key)] = true;
  return true;
}

}  // namespace

std::string ProfileSaves::GetSelectedHero() {
  return manager_.ReadProfile([](const save::PlayerData& d) { return d.SelectedHero; });
}

std::vector<data::TowerID> ProfileSaves::GetUnlockedTowers() {
  std::vector<data::TowerID> out;
  GetUnlockedTowersInto(out);
  return out;
}

// In the unlock order; towers outside it are never listed.
void ProfileSaves::GetUnlockedTowersInto(std::vector<data::TowerID>& out) {
  out.clear();
  manager_.ReadProfile([&](const save::PlayerData& d) {
    for (std::string_view id : data::TowerUnlockOrder) {
      if (isMarked(d.UnlockedTowers, id)) out.emplace_back(id);
    }
  });
}

bool ProfileSaves::HasSeenFlyingEnemies() {
  return manager_.ReadProfile([](const save::PlayerData& d) {
    if (!d.SeenEnemies) return false;
    for (const auto& [id, seen] : *d.SeenEnemies) {
      const data::EnemyDef* def = seen ? data::GetEnemy(id) : nullptr;
      if (def != nullptr && def->IsFlying) return true;
    }
    return false;
  });
}

bool ProfileSaves::HasSeenTowerShowcase(std::string_view towerID) { return manager_.HasSeenTowerShowcase(towerID); }

bool ProfileSaves::IsMasteryCompleted(std::int64_t level) {
  return manager_.ReadProfile([&](const save::PlayerData& d) { return isMarked(d.MasteryCompleted, level); });
}

std::array<data::ARIAAbilityType, 4> ProfileSaves::GetARIASlots() {
  return manager_.ReadProfile([](const save::PlayerData& d) { return d.ARIASlots; });
}

void ProfileSaves::SetARIASlot(std::int64_t slot, data::ARIAAbilityType ability) {
  if (slot < 0 || slot >= 4) return;
  manager_.UpdateProfile([&](save::PlayerData& d) {
    if (d.ARIASlots[static_cast<std::size_t>(slot)] == ability) return false;
    d.ARIASlots[static_cast<std::size_t>(slot)] = ability;
    return true;
  });
}

void ProfileSaves::SetTargetingMode(std::string_view towerType, data::TargetMode mode, std::int8_t filter) {
  manager_.UpdateProfile([&](save::PlayerData& d) {
    if (!d.TargetingModes) d.TargetingModes.emplace();
    if (!d.TargetingFilters) d.TargetingFilters.emplace();
    (*d.TargetingModes)[std::string(towerType)] = mode;
    (*d.TargetingFilters)[std::string(towerType)] = filter;
    return true;
  });
}

void ProfileSaves::MarkMusicHeard(std::int64_t track) {
  manager_.UpdateProfile([&](save::PlayerData& d) { return mark(d.HeardMusic, track); });
}

bool ProfileSaves::IsPerfLoggingEnabled() { return manager_.Settings().IsPerfLoggingEnabled(); }

bool ProfileSaves::IsPhotosensitiveMode() { return manager_.Settings().IsPhotosensitiveMode(); }

void ProfileSaves::SaveActiveEndlessRun(const save::EndlessSaveData* run) {
  if (run == nullptr) return;
  manager_.UpdateProfile([&](save::PlayerData& d) {
    d.ActiveEndlessRun = *run;
    return true;
  });
}

bool ProfileSaves::IsEnemySeen(std::string_view id) {
  return manager_.ReadProfile([&](const save::PlayerData& d) { return isMarked(d.SeenEnemies, id); });
}

void ProfileSaves::MarkEnemySeen(std::string_view id) {
  manager_.UpdateProfile([&](save::PlayerData& d) { return mark(d.SeenEnemies, id); });
}

}  // namespace lq::gameplay
