#include "internal/save/evolution_selection.h"

#include <algorithm>

#include <fmt/format.h>

#include "internal/save/evolution_loadouts.h"
#include "internal/save/go_int.h"

namespace lq::save {
namespace {

using IDs = std::vector<data::EvolutionPathID>;

constexpr std::string_view kUnsupported = "This evolution is not supported by this version.";
constexpr std::string_view kLocked = "Reach synergy level 10 to equip this evolution.";
constexpr std::string_view kUnavailableSetup = "This saved setup is unavailable.";

bool contains(const IDs& ids, std::string_view id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

bool validSetup(const PlayerData& d, std::int64_t setup) {
  return d.Loadouts && setup >= 0 && setup < static_cast<std::int64_t>(d.Loadouts->size());
}

const IDs& storedPaths(const PlayerData& d, std::int64_t setup) {
  static const IDs kNone;
  if (!validSetup(d, setup)) return kNone;
  const auto& paths = (*d.Loadouts)[static_cast<std::size_t>(setup)].EquippedPaths;
  return paths ? *paths : kNone;
}

// Usable: known, and its synergy at level 10.
bool usable(const PlayerData& d, std::string_view id) {
  const data::EvolutionPath* path = data::GetEvolutionPath(id);
  return path != nullptr && evolutionPathUnlockedLocked(d, *path);
}

std::string shortfallReason(std::int64_t shortfall) {
  return fmt::format("Needs {} more evolution points. Remove an equipped evolution or keep your current choices.",
                     shortfall);
}

}  // namespace

data::EvolutionState evolutionStateLocked(const PlayerData& d, std::int64_t setup) {
  data::EvolutionState state;
  state.ActiveSetup = setup;
  state.Capacity = evolutionCapacityLocked(d);
  state.StoredIDs = storedPaths(d, setup);
  IDs seen;
  for (const data::EvolutionPathID& id : state.StoredIDs) {
    if (contains(seen, id)) continue;
    seen.push_back(id);
    const data::EvolutionPath* path = data::GetEvolutionPath(id);
    if (path == nullptr) {
      state.UnsupportedIDs.push_back(id);
    } else if (!evolutionPathUnlockedLocked(d, *path)) {
      state.LockedIDs.push_back(id);
    } else {
      state.Equipped.push_back(path);
      state.Used = wrapAdd(state.Used, path->Cost);
    }
  }
  state.Available = std::max<std::int64_t>(wrapSub(state.Capacity, state.Used), 0);
  state.OverBudget = state.Capacity < state.Used;
  return state;
}

data::EvolutionChangeResult validateEvolutionSetLocked(const PlayerData& d, const IDs& candidate,
                                                       const IDs& tolerated) {
  data::EvolutionChangeResult result{.OK = true, .Capacity = evolutionCapacityLocked(d)};
  IDs seen;
  for (const data::EvolutionPathID& id : candidate) {
    if (contains(seen, id)) continue;
    seen.push_back(id);
    const data::EvolutionPath* path = data::GetEvolutionPath(id);
    if (path == nullptr || !evolutionPathUnlockedLocked(d, *path)) {
      if (contains(tolerated, id)) continue;
      result.OK = false;
      result.Reason = path == nullptr ? kUnsupported : kLocked;
      return result;
    }
    result.Used = wrapAdd(result.Used, path->Cost);
  }
  if (result.Capacity < result.Used) {
    result.OK = false;
    result.Shortfall = wrapSub(result.Used, result.Capacity);
    result.Reason = shortfallReason(result.Shortfall);
  }
  return result;
}

IDs preserveDormantEvolutionIDsLocked(const PlayerData& d, const IDs& requested, const IDs& stored) {
  IDs merged;
  for (const data::EvolutionPathID& id : requested) {
    if (!contains(merged, id)) merged.push_back(id);
  }
  for (const data::EvolutionPathID& id : stored) {
    if (!usable(d, id) && !contains(merged, id)) merged.push_back(id);
  }
  return merged;
}

std::pair<data::EvolutionChangeResult, IDs> previewEquippedEvolutionsLocked(const PlayerData& d, const IDs& requested) {
  const data::EvolutionState state = evolutionStateLocked(d, activeEvolutionSetupLocked(d));
  IDs merged = preserveDormantEvolutionIDsLocked(d, requested, state.StoredIDs);
  data::EvolutionChangeResult result = validateEvolutionSetLocked(d, merged, state.StoredIDs);
  // A setup that went over budget may shrink step by step, though nothing
  // may join it until it fits.
  auto equippedNow = [&](std::string_view id) {
    return std::any_of(state.Equipped.begin(), state.Equipped.end(),
                       [&](const data::EvolutionPath* p) { return p->ID == id; });
  };
  const bool onlyKeeps = std::all_of(
      merged.begin(), merged.end(), [&](const data::EvolutionPathID& id) { return !usable(d, id) || equippedNow(id); });
  if (result.Shortfall > 0 && state.OverBudget && result.Used < state.Used && onlyKeeps) {
    result.OK = true;
    result.Reason.clear();
    result.Shortfall = 0;
  }
  return {std::move(result), std::move(merged)};
}

data::EvolutionState EvolutionSelection::GetEvolutionState() const {
  return store_.ReadProfile([](const PlayerData& d) { return evolutionStateLocked(d, activeEvolutionSetupLocked(d)); });
}

data::EvolutionState EvolutionSelection::GetEvolutionSetupState(std::int64_t setup) const {
  return store_.ReadProfile([&](const PlayerData& d) { return evolutionStateLocked(d, setup); });
}

std::vector<const data::EvolutionPath*> EvolutionSelection::GetActiveEquippedPaths() const {
  return GetEvolutionState().Equipped;
}

std::int64_t EvolutionSelection::LoadoutCost(std::int64_t setup) const {
  return store_.ReadProfile(
      [&](const PlayerData& d) { return validSetup(d, setup) ? evolutionStateLocked(d, setup).Used : 0; });
}

data::EvolutionChangeResult EvolutionSelection::PreviewEquippedEvolutions(const IDs& requested) const {
  return store_.ReadProfile([&](const PlayerData& d) { return previewEquippedEvolutionsLocked(d, requested).first; });
}

data::EvolutionChangeResult EvolutionSelection::SetEquippedEvolutions(const IDs& requested) {
  data::EvolutionChangeResult result;
  store_.UpdateProfile([&](PlayerData& d) {
    auto [preview, merged] = previewEquippedEvolutionsLocked(d, requested);
    result = std::move(preview);
    if (!result.OK) return false;
    const std::int64_t active = activeEvolutionSetupLocked(d);
    ensureEvolutionSetupsLocked(d);
    (*d.Loadouts)[static_cast<std::size_t>(active)].EquippedPaths = std::move(merged);
    d.ActiveLoadoutIndex = active;
    return true;
  });
  return result;
}

data::EvolutionChangeResult EvolutionSelection::UseEvolutionSetup(std::int64_t setup) {
  data::EvolutionChangeResult result;
  store_.UpdateProfile([&](PlayerData& d) {
    if (!validSetup(d, setup)) {
      result = {.OK = false, .Reason = std::string(kUnavailableSetup)};
      return false;
    }
    const IDs& paths = storedPaths(d, setup);
    result = validateEvolutionSetLocked(d, paths, paths);
    if (setup == activeEvolutionSetupLocked(d)) {
      result.OK = true;
      result.Reason.clear();
      result.Shortfall = 0;
      return false;
    }
    if (!result.OK) return false;
    d.ActiveLoadoutIndex = setup;
    return true;
  });
  return result;
}

std::pair<bool, bool> EvolutionSelection::ToggleLoadoutPath(std::int64_t setup, std::string_view path,
                                                            std::int64_t budget) {
  const data::EvolutionPath* def = data::GetEvolutionPath(path);
  if (def == nullptr) return {false, false};
  std::pair<bool, bool> outcome{false, false};
  store_.UpdateProfile([&](PlayerData& d) {
    if (!validSetup(d, setup)) return false;
    auto& stored = (*d.Loadouts)[static_cast<std::size_t>(setup)].EquippedPaths;
    const IDs& current = storedPaths(d, setup);
    if (contains(current, path)) {
      stored->erase(std::find(stored->begin(), stored->end(), path));
      outcome = {false, true};
      return true;
    }
    if (!evolutionPathUnlockedLocked(d, *def)) return false;
    IDs candidate = current;
    candidate.emplace_back(path);
    const data::EvolutionChangeResult result = validateEvolutionSetLocked(d, candidate, current);
    if (!result.OK || (budget > 0 && result.Used > budget)) return false;
    if (!stored) stored.emplace();
    stored->emplace_back(path);
    outcome = {true, true};
    return true;
  });
  return outcome;
}

}  // namespace lq::save
