// Evolution rewards: the first time a synergy reaches level 10 its
// recommended path is queued as a reward (during play, inside the synergy
// experience rule); when the hub is entered each reward is prepared, which
// equips the path in the active setup when the player chose no path of that
// synergy and it fits; the hub shows the prepared rewards and dismisses them.
// A synergy yields one reward per profile.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "internal/data/evolution_paths.h"
#include "internal/save/profile.h"
#include "internal/save/profile_store.h"

namespace lq::save {

// ---- Rules, run by a caller that holds the write lock.

// Queues the synergy's reward when its experience went from below level 10
// to level 10 or more and it never queued one. Allocates nothing once the
// profile's reward storage is reserved.
void queueEvolutionCrossingLocked(PlayerData& d, std::string_view synergy, std::int64_t before, std::int64_t after);
// True when at least one reward was newly prepared.
bool prepareEvolutionRewardsLocked(PlayerData& d);

// ---- The manager's operations.
class EvolutionRewards : ProfileArea {
 public:
  // A save when a reward was newly prepared.
  void PrepareEvolutionRewards();
  // The prepared rewards, with their figures for the profile as it is now.
  std::vector<data::EvolutionReward> GetPendingEvolutionRewards() const;
  // A save when a reward was removed.
  void DismissEvolutionReward(std::string_view synergy);

 protected:
  explicit EvolutionRewards(ProfileStore& store) : ProfileArea(store) {}
};

}  // namespace lq::save
