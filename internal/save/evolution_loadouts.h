// Evolution setups: named lists of equipped evolution paths, one of them
// active, whose usable paths may together cost at most the evolution
// capacity (50 points, or the profile's own base, plus the capacity perks).
// A path is usable once its synergy reached level 10.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "internal/data/evolution_paths.h"
#include "internal/save/profile.h"
#include "internal/save/profile_store.h"

namespace lq::save {

// ---- Rules, run by a caller that holds the data lock.

// The stored active index when it names a setup, else 0.
std::int64_t activeEvolutionSetupLocked(const PlayerData& d);
// Appends "Loadout I" to "Loadout III" until three setups exist; true when
// it added one.
bool ensureEvolutionSetupsLocked(PlayerData& d);
// The capacity for the owned mastery perks.
std::int64_t evolutionCapacityForPerks(const PlayerData& d, const HashMap<std::string, bool>* perks);
std::int64_t evolutionCapacityLocked(const PlayerData& d);
// Whether the path's synergy reached level 10.
bool evolutionPathUnlockedLocked(const PlayerData& d, const data::EvolutionPath& path);

// ---- The manager's operations.
class EvolutionLoadouts : ProfileArea {
 public:
  // The caller's copy.
  std::vector<data::Loadout> GetLoadouts() const;
  // A save only when setups were added.
  void EnsureDefaultLoadouts();
  // Nothing for an index that names no setup.
  void SetLoadoutName(std::int64_t index, std::string_view name);
  void SetLoadoutEquipped(std::int64_t index, const std::vector<data::EvolutionPathID>& paths);
  std::int64_t GetActiveLoadoutIndex() const;
  // Clamped into the setups when there are any; always requests a save.
  void SetActiveLoadoutIndex(std::int64_t index);
  bool IsPathEquipped(std::int64_t index, std::string_view path) const;
  // The usable paths, synergy by synergy in table order, A before B.
  std::vector<const data::EvolutionPath*> GetUnlockedEvolutionPaths() const;
  std::int64_t ComputeARIACapacity() const;
  bool IsFirstEvolutionTutorialSeen() const;
  void MarkFirstEvolutionTutorialSeen();

 protected:
  explicit EvolutionLoadouts(ProfileStore& store) : ProfileArea(store) {}
};

}  // namespace lq::save
