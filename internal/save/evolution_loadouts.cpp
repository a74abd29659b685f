#include "internal/save/evolution_loadouts.h"

#include <algorithm>
#include <array>

#include "internal/data/mastery_perks.h"
#include "internal/data/synergies.h"
#include "internal/save/go_int.h"
#include "internal/save/profile_maps.h"

namespace lq::save {
namespace {

constexpr std::int64_t kDefaultCapacityBase = 50;
constexpr std::size_t kDefaultSetups = 3;
constexpr std::array<std::string_view, kDefaultSetups> kDefaultSetupNames = {"Loadout I", "Loadout II", "Loadout III"};

bool validSetup(const PlayerData& d, std::int64_t index) {
  return d.Loadouts && index >= 0 && index < static_cast<std::int64_t>(d.Loadouts->size());
}

}  // namespace

std::int64_t activeEvolutionSetupLocked(const PlayerData& d) {
  return validSetup(d, d.ActiveLoadoutIndex) ? d.ActiveLoadoutIndex : 0;
}

bool ensureEvolutionSetupsLocked(PlayerData& d) {
  if (!d.Loadouts) d.Loadouts.emplace();
  bool added = false;
  while (d.Loadouts->size() < kDefaultSetups) {
    d.Loadouts->push_back({.Name = std::string(kDefaultSetupNames[d.Loadouts->size()])});
    added = true;
  }
  return added;
}

std::int64_t evolutionCapacityForPerks(const PlayerData& d, const HashMap<std::string, bool>* perks) {
  const std::int64_t base = d.ARIACapacityBase > 0 ? d.ARIACapacityBase : kDefaultCapacityBase;
  const std::int64_t bonus = perks != nullptr ? data::ComputeMasteryPerkMods(*perks).ARIACapacityBonus : 0;
  return wrapAdd(base, bonus);
}

std::int64_t evolutionCapacityLocked(const PlayerData& d) {
  return evolutionCapacityForPerks(d, d.MasteryPerks ? &*d.MasteryPerks : nullptr);
}

bool evolutionPathUnlockedLocked(const PlayerData& d, const data::EvolutionPath& path) {
  return data::IsEvolutionUnlocked(data::SynergyLevelFromXP(valueAt(d.SynergyXP, path.SynergyID)));
}

std::vector<data::Loadout> EvolutionLoadouts::GetLoadouts() const {
  return store_.ReadProfile([](const PlayerData& d) { return d.Loadouts.value_or(std::vector<data::Loadout>{}); });
}

void EvolutionLoadouts::EnsureDefaultLoadouts() {
  store_.UpdateProfile([](PlayerData& d) {
    const std::int64_t active = activeEvolutionSetupLocked(d);
    if (!ensureEvolutionSetupsLocked(d)) return false;
    d.ActiveLoadoutIndex = active;
    return true;
  });
}

void EvolutionLoadouts::SetLoadoutName(std::int64_t index, std::string_view name) {
  store_.UpdateProfile([&](PlayerData& d) {
    if (!validSetup(d, index)) return false;
    (*d.Loadouts)[static_cast<std::size_t>(index)].Name = name;
    return true;
  });
}

void EvolutionLoadouts::SetLoadoutEquipped(std::int64_t index, const std::vector<data::EvolutionPathID>& paths) {
  store_.UpdateProfile([&](PlayerData& d) {
    if (!validSetup(d, index)) return false;
    (*d.Loadouts)[static_cast<std::size_t>(index)].EquippedPaths = paths;
    return true;
  });
}

std::int64_t EvolutionLoadouts::GetActiveLoadoutIndex() const {
  return store_.ReadProfile([](const PlayerData& d) { return activeEvolutionSetupLocked(d); });
}

void EvolutionLoadouts::SetActiveLoadoutIndex(std::int64_t index) {
  store_.WriteProfile([&](PlayerData& d) {
    const auto setups = static_cast<std::int64_t>(d.Loadouts ? d.Loadouts->size() : 0);
    if (index < 0) index = 0;
    if (setups > 0 && index >= setups) index = setups - 1;
    d.ActiveLoadoutIndex = index;
  });
  store_.requestSave();
}

bool EvolutionLoadouts::IsPathEquipped(std::int64_t index, std::string_view path) const {
  return store_.ReadProfile([&](const PlayerData& d) {
    if (!validSetup(d, index)) return false;
    const auto& paths = (*d.Loadouts)[static_cast<std::size_t>(index)].EquippedPaths;
    return paths && std::find(paths->begin(), paths->end(), path) != paths->end();
  });
}

std::vector<const data::EvolutionPath*> EvolutionLoadouts::GetUnlockedEvolutionPaths() const {
  std::vector<const data::EvolutionPath*> paths;
  store_.ReadProfile([&](const PlayerData& d) {
    for (const data::SynergyDef& synergy : data::Synergies()) {
      if (!data::IsEvolutionUnlocked(data::SynergyLevelFromXP(valueAt(d.SynergyXP, synergy.ID)))) continue;
      for (const data::EvolutionPath* path : data::EvolutionPathsForSynergy(synergy.ID)) paths.push_back(path);
    }
  });
  return paths;
}

std::int64_t EvolutionLoadouts::ComputeARIACapacity() const {
  return store_.ReadProfile([](const PlayerData& d) { return evolutionCapacityLocked(d); });
}

bool EvolutionLoadouts::IsFirstEvolutionTutorialSeen() const {
  return store_.ReadProfile([](const PlayerData& d) { return d.FirstEvolutionTutorialSeen; });
}

void EvolutionLoadouts::MarkFirstEvolutionTutorialSeen() {
  store_.UpdateProfile([](PlayerData& d) { return !std::exchange(d.FirstEvolutionTutorialSeen, true); });
}

}  // namespace lq::save
