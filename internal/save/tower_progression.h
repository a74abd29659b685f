// Tower unlocks of the profile.
#pragma once

#include <cstdint>

#include "internal/save/profile.h"

namespace lq::save {

// Unlocks, free of charge, every tower of the unlock order whose unlock level
// is at most level (an unknown tower counts as level 0, so the catalogue must
// be built: the manager builds it). Returns whether any tower was newly
// unlocked, so the caller can request one save. The profile's unlocked-tower
// map must exist.
bool autoUnlockTowers(PlayerData& d, std::int64_t level);

}  // namespace lq::save
