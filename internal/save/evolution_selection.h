// The state of an evolution setup and changes to it under the capacity.
// Stored identifiers that cannot be used (unknown to this version, or of a
// synergy below level 10) are dormant: they cost nothing, survive every edit
// of the setup and come back into use on their own.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "internal/data/evolution_state.h"
#include "internal/save/profile.h"
#include "internal/save/profile_store.h"

namespace lq::save {

// ---- Rules, run by a caller that holds the data lock.

data::EvolutionState evolutionStateLocked(const PlayerData& d, std::int64_t setup);
// Checks a list in order, each identifier once: dormant ones the tolerated
// list holds are skipped, other dormant ones refuse; then the budget.
data::EvolutionChangeResult validateEvolutionSetLocked(const PlayerData& d,
                                                       const std::vector<data::EvolutionPathID>& candidate,
                                                       const std::vector<data::EvolutionPathID>& tolerated);
// The request, each once, followed by the stored dormant identifiers.
std::vector<data::EvolutionPathID> preserveDormantEvolutionIDsLocked(
    const PlayerData& d, const std::vector<data::EvolutionPathID>& requested,
    const std::vector<data::EvolutionPathID>& stored);
// The result a commit of the request to the active setup would have, and the
// list it would store.
std::pair<data::EvolutionChangeResult, std::vector<data::EvolutionPathID>> previewEquippedEvolutionsLocked(
    const PlayerData& d, const std::vector<data::EvolutionPathID>& requested);

// ---- The manager's operations.
class EvolutionSelection : ProfileArea {
 public:
  data::EvolutionState GetEvolutionState() const;
  data::EvolutionState GetEvolutionSetupState(std::int64_t setup) const;
  // The usable paths of the active setup, for the encounter.
  std::vector<const data::EvolutionPath*> GetActiveEquippedPaths() const;
  std::int64_t LoadoutCost(std::int64_t setup) const;
  data::EvolutionChangeResult PreviewEquippedEvolutions(const std::vector<data::EvolutionPathID>& requested) const;
  // Stores the request in the active setup when accepted (a save then).
  data::EvolutionChangeResult SetEquippedEvolutions(const std::vector<data::EvolutionPathID>& requested);
  // Makes the setup active when it fits the capacity.
  data::EvolutionChangeResult UseEvolutionSetup(std::int64_t setup);
  // Removes a stored path or adds one that fits; (now equipped, changed).
  std::pair<bool, bool> ToggleLoadoutPath(std::int64_t setup, std::string_view path, std::int64_t budget);

 protected:
  explicit EvolutionSelection(ProfileStore& store) : ProfileArea(store) {}
};

}  // namespace lq::save
