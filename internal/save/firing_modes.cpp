#include "internal/save/firing_modes.h"

#include <algorithm>

#include "internal/data/skills.h"
#include "internal/save/profile_maps.h"
#include "internal/save/tower_skills.h"

namespace lq::save {
namespace {

// Manual targeting of a tower type unlocks at this much tree investment.
constexpr std::int64_t kManualTargetingInvestment = 300;

}  // namespace

std::vector<std::string> unlockedModesLocked(const PlayerData& d, std::string_view tower) {
  std::vector<std::string> modes;
  for (const data::SkillID& id : ownedSkillsLocked(d, tower)) {
    const data::SkillDef* node = data::GetSkillDef(id);
    if (node == nullptr || !node->IsAlternateMode) continue;
    if (std::find(modes.begin(), modes.end(), node->ModeID) == modes.end()) modes.push_back(node->ModeID);
  }
  return modes;
}

bool setActiveModeLocked(PlayerData& d, std::string_view tower, std::string_view mode) {
  if (!mode.empty()) {
    const std::vector<std::string> owned = unlockedModesLocked(d, tower);
    if (std::find(owned.begin(), owned.end(), mode) == owned.end()) return false;
  }
  entryLocked(d.ActiveModes, tower) = mode;
  return true;
}

void setTargetingModeLocked(PlayerData& d, std::string_view tower, data::TargetMode mode, std::int8_t filter) {
  if (mode == data::TargetMode::Default) {
    if (d.TargetingModes) d.TargetingModes->erase(tower);
  } else {
    entryLocked(d.TargetingModes, tower) = mode;
  }
  if (filter == 0) {
    if (d.TargetingFilters) d.TargetingFilters->erase(tower);
  } else {
    entryLocked(d.TargetingFilters, tower) = filter;
  }
}

std::string FiringModes::GetActiveMode(std::string_view tower) const {
  return store_.ReadProfile([&](const PlayerData& d) { return valueAt(d.ActiveModes, tower); });
}

void FiringModes::SetActiveMode(std::string_view tower, std::string_view mode) {
  store_.UpdateProfile([&](PlayerData& d) { return setActiveModeLocked(d, tower, mode); });
}

std::vector<std::string> FiringModes::GetUnlockedModes(std::string_view tower) const {
  return store_.ReadProfile([&](const PlayerData& d) { return unlockedModesLocked(d, tower); });
}

bool FiringModes::IsManualTargetingUnlocked(std::string_view tower) const {
  return store_.ReadProfile([&](const PlayerData& d) { return totalSkillInvestmentLocked(d, tower); }) >=
         kManualTargetingInvestment;
}

std::pair<data::TargetMode, std::int8_t> FiringModes::GetTargetingMode(std::string_view tower) const {
  return store_.ReadProfile([&](const PlayerData& d) {
    data::TargetMode mode = data::TargetMode::Default;
    if (d.TargetingModes) {
      if (auto it = d.TargetingModes->find(tower); it != d.TargetingModes->end()) mode = it->second;
    }
    return std::pair{mode, valueAt(d.TargetingFilters, tower)};
  });
}

void FiringModes::SetTargetingMode(std::string_view tower, data::TargetMode mode, std::int8_t filter) {
  store_.WriteProfile([&](PlayerData& d) { setTargetingModeLocked(d, tower, mode, filter); });
  store_.requestSave();
}

}  // namespace lq::save
