#include "internal/save/evolution_rewards.h"

#include <algorithm>

#include "internal/data/evolution_selection.h"
#include "internal/data/synergies.h"
#include "internal/save/evolution_loadouts.h"
#include "internal/save/evolution_selection.h"
#include "internal/save/go_int.h"
#include "internal/save/profile_maps.h"

namespace lq::save {
namespace {

bool reachesEvolution(std::int64_t xp) { return data::IsEvolutionUnlocked(data::SynergyLevelFromXP(xp)); }

bool equips(const data::EvolutionState& state, std::string_view path) {
  return std::any_of(state.Equipped.begin(), state.Equipped.end(),
                     [&](const data::EvolutionPath* p) { return p->ID == path; });
}

// Examines one reward against the active setup as it is now, equipping its
// path when no path of the synergy is chosen and it fits.
void prepareReward(PlayerData& d, data::EvolutionReward& reward) {
  reward.Prepared = true;
  const data::EvolutionState state = evolutionStateLocked(d, activeEvolutionSetupLocked(d));
  reward.Used = state.Used;
  reward.Capacity = state.Capacity;
  const data::EvolutionPath* path = data::GetEvolutionPath(reward.PathID);
  if (path == nullptr || !reachesEvolution(valueAt(d.SynergyXP, reward.SynergyID))) return;
  bool chosen = false;
  for (const data::EvolutionPath* equipped : state.Equipped) {
    if (equipped->SynergyID != reward.SynergyID) continue;
    chosen = true;
    if (equipped->ID == reward.PathID) reward.Equipped = true;
  }
  if (chosen) return;
  const std::int64_t needed = wrapAdd(state.Used, path->Cost);
  if (state.Capacity < needed) {
    reward.Shortfall = wrapSub(needed, state.Capacity);
    return;
  }
  const std::int64_t active = activeEvolutionSetupLocked(d);
  ensureEvolutionSetupsLocked(d);
  d.ActiveLoadoutIndex = active;
  auto& paths = (*d.Loadouts)[static_cast<std::size_t>(active)].EquippedPaths;
  if (!paths) paths.emplace();
  paths->push_back(reward.PathID);
  reward.Equipped = true;
  reward.Used = needed;
}

}  // namespace

void queueEvolutionCrossingLocked(PlayerData& d, std::string_view synergy, std::int64_t before, std::int64_t after) {
  if (reachesEvolution(before) || !reachesEvolution(after) || isMarked(d.EvolutionRewardsProcessed, synergy)) return;
  const std::optional<data::EvolutionRecommendation> recommended = data::GetEvolutionRecommendation(synergy);
  if (!recommended || data::GetEvolutionPath(recommended->PathID) == nullptr) return;
  markLocked(d.EvolutionRewardsProcessed, synergy);
  if (!d.EvolutionRewards) d.EvolutionRewards.emplace();
  d.EvolutionRewards->push_back({.SynergyID = std::string(synergy), .PathID = std::string(recommended->PathID)});
}

bool prepareEvolutionRewardsLocked(PlayerData& d) {
  if (!d.EvolutionRewards) return false;
  std::stable_sort(
      d.EvolutionRewards->begin(), d.EvolutionRewards->end(),
      [](const data::EvolutionReward& a, const data::EvolutionReward& b) { return a.SynergyID < b.SynergyID; });
  bool prepared = false;
  // By index: equipping may grow the setups, never the rewards.
  for (std::size_t i = 0; i < d.EvolutionRewards->size(); ++i) {
    data::EvolutionReward& reward = (*d.EvolutionRewards)[i];
    if (reward.Prepared) continue;
    prepareReward(d, reward);
    prepared = true;
  }
  return prepared;
}

void EvolutionRewards::PrepareEvolutionRewards() {
  store_.UpdateProfile([](PlayerData& d) { return prepareEvolutionRewardsLocked(d); });
}

std::vector<data::EvolutionReward> EvolutionRewards::GetPendingEvolutionRewards() const {
  return store_.ReadProfile([](const PlayerData& d) {
    std::vector<data::EvolutionReward> pending;
    if (!d.EvolutionRewards) return pending;
    const data::EvolutionState state = evolutionStateLocked(d, activeEvolutionSetupLocked(d));
    for (const data::EvolutionReward& stored : *d.EvolutionRewards) {
      if (!stored.Prepared) continue;
      data::EvolutionReward reward = stored;
      reward.Equipped = equips(state, reward.PathID);
      reward.Used = state.Used;
      reward.Capacity = state.Capacity;
      const data::EvolutionPath* path = data::GetEvolutionPath(reward.PathID);
      reward.Shortfall = path != nullptr && !reward.Equipped
                             ? std::max<std::int64_t>(0, wrapSub(wrapAdd(state.Used, path->Cost), state.Capacity))
                             : 0;
      pending.push_back(std::move(reward));
    }
    return pending;
  });
}

void EvolutionRewards::DismissEvolutionReward(std::string_view synergy) {
  store_.UpdateProfile([&](PlayerData& d) {
    if (!d.EvolutionRewards) return false;
    return std::erase_if(*d.EvolutionRewards, [&](const data::EvolutionReward& r) { return r.SynergyID == synergy; }) >
           0;
  });
}

}  // namespace lq::save
