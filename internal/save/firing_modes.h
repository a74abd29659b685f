// Per tower type preferences kept beside the skill trees: the active firing
// mode (one of the owned tier-4 mode nodes; empty is the default mode) and
// the targeting choice (priority and filter) that newly placed towers of the
// type take over. Choosing targeting by hand unlocks once 300 crystals went
// into the type's skill tree.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "internal/data/towers.h"
#include "internal/save/profile.h"
#include "internal/save/profile_store.h"

namespace lq::save {

// ---- Rules, run by a caller that holds the data lock.

// Stores the mode when it is empty or an owned mode node of the type offers
// it; false, changing nothing, otherwise.
bool setActiveModeLocked(PlayerData& d, std::string_view tower, std::string_view mode);
// The owned modes, once each, in the order their nodes are owned.
std::vector<std::string> unlockedModesLocked(const PlayerData& d, std::string_view tower);
// "DEFAULT" and no filter are stored as no entry.
void setTargetingModeLocked(PlayerData& d, std::string_view tower, data::TargetMode mode, std::int8_t filter);

// ---- The manager's operations.
class FiringModes : ProfileArea {
 public:
  std::string GetActiveMode(std::string_view tower) const;
  // A save whenever it stores, also an unchanged mode.
  void SetActiveMode(std::string_view tower, std::string_view mode);
  std::vector<std::string> GetUnlockedModes(std::string_view tower) const;
  bool IsManualTargetingUnlocked(std::string_view tower) const;
  // The stored priority (DEFAULT when none) and filter (0 when none).
  std::pair<data::TargetMode, std::int8_t> GetTargetingMode(std::string_view tower) const;
  // Always requests a save.
  void SetTargetingMode(std::string_view tower, data::TargetMode mode, std::int8_t filter);

 protected:
  explicit FiringModes(ProfileStore& store) : ProfileArea(store) {}
};

}  // namespace lq::save
