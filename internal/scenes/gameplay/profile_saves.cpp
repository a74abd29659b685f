#include "internal/scenes/gameplay/profile_saves.h"

#include <string>

#include "internal/save/endless.h"
#include "internal/save/profile_maps.h"

namespace lq::gameplay {

bool ProfileSaves::IsMasteryCompleted(std::int64_t level) {
  return manager_.ReadProfile([&](const save::PlayerData& d) { return save::isMarked(d.MasteryCompleted, level); });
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

void ProfileSaves::SaveActiveEndlessRun(const save::EndlessSaveData* run) {
  if (run == nullptr) return;
  manager_.UpdateProfile([&](save::PlayerData& d) {
    d.ActiveEndlessRun = *run;
    return true;
  });
}

}  // namespace lq::gameplay
