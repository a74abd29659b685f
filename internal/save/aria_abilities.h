// ZAVO's six abilities: gained with the first star upgrade of their aria
// category and strengthened by the two further tiers, and the four slots of
// the loadout the encounter takes along. Reprise never sits in a slot: the
// encounter offers it through a control of its own.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "internal/data/star_upgrades.h"
#include "internal/save/profile.h"
#include "internal/save/profile_store.h"

namespace lq::save {

// ---- Rules, run by a caller that holds the data lock.

// For each ability in order, the owned upgrade of its highest tier.
std::vector<const data::StarUpgradeDef*> unlockedARIAAbilitiesLocked(const PlayerData& d);
// Puts the ability in the slot, emptying any other slot that held it.
void setARIASlotLocked(PlayerData& d, std::size_t slot, data::ARIAAbilityType ability);

// ---- The manager's operations.
class ARIAAbilities : ProfileArea {
 public:
  // Catalogue records, shared and never changed.
  std::vector<const data::StarUpgradeDef*> GetUnlockedARIAAbilities() const;
  // Owns the first Reprise upgrade; a save only when it granted it.
  void GrantFreeReprise();
  // Stars spent on the aria path; the free Reprise counts 0.
  std::int64_t GetARIAStarsSpent() const;
  std::array<data::ARIAAbilityType, 4> GetARIASlots() const;
  // Ignores slots outside 0-3 and Reprise; otherwise stores (0 empties the
  // slot) and always requests a save.
  void SetARIASlot(std::int64_t slot, data::ARIAAbilityType ability);

 protected:
  explicit ARIAAbilities(ProfileStore& store) : ProfileArea(store) {}
};

}  // namespace lq::save
