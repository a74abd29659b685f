#include "internal/save/tower_progression.h"

#include <string>

#include "internal/data/towers.h"

namespace lq::save {

bool autoUnlockTowers(PlayerData& d, std::int64_t level) {
  auto& unlocked = *d.UnlockedTowers;
  bool any = false;
  for (std::string_view id : data::TowerUnlockOrder) {
    if (data::GetTowerUnlockLevel(id) > level) continue;
    auto it = unlocked.find(id);
    if (it != unlocked.end() && it->second) continue;
    unlocked.insert_or_assign(std::string(id), true);
    any = true;
  }
  return any;
}

}  // namespace lq::save
