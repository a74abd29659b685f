// The number of skill nodes owned over all tower types, which the hub gates
// some modes on: the same sum as the lengths of GetUnlockedSkillsForTower
// over the tower order, counted without building a list.
#pragma once

#include <cstdint>

#include "internal/save/profile.h"
#include "internal/save/profile_store.h"

namespace lq::save {

std::int64_t countUnlockedTowerSkillsLocked(const PlayerData& d);

class TowerSkillCount : ProfileArea {
 public:
  std::int64_t CountUnlockedTowerSkills() const;

 protected:
  explicit TowerSkillCount(ProfileStore& store) : ProfileArea(store) {}
};

}  // namespace lq::save
