// Mastery: the second meta currency, one star per completed mastery
// challenge plus each completed gauntlet's reward and bonus mastery stars,
// spent on 16 perks. As with campaign stars nothing is deducted: the balance
// is always earned minus the price of the owned perks. A perk that raises the
// evolution capacity is refunded only while the equipped evolutions still
// fit afterwards.
#pragma once

#include <cstdint>
#include <string_view>

#include "internal/data/evolution_state.h"
#include "internal/data/mastery_perks.h"
#include "internal/save/profile.h"
#include "internal/save/profile_store.h"

namespace lq::save {

// ---- Rules, run by a caller that holds the data lock.

std::int64_t getTotalMasteryStarsLocked(const PlayerData& d);
std::int64_t spentMasteryStarsLocked(const PlayerData& d);
bool canUnlockMasteryPerkLocked(const PlayerData& d, std::string_view perk);
// The owned perks once perk (every perk when empty) and the perks that depend
// on it are refunded; the profile is not changed.
HashMap<std::string, bool> masteryPerksAfterRefundLocked(const PlayerData& d, std::string_view perk);
// Whether the active setup's usable evolutions fit the capacity left after
// the refund of perk (every perk when empty).
data::EvolutionChangeResult masteryRefundEvolutionStatusLocked(const PlayerData& d, std::string_view perk);
bool refundMasteryPerkLocked(PlayerData& d, std::string_view perk);

// ---- The manager's operations.
class MasteryEconomy : ProfileArea {
 public:
  bool IsMasteryCompleted(std::int64_t level) const;
  // A save only the first time.
  void CompleteMastery(std::int64_t level);
  std::int64_t GetTotalMasteryStars() const;
  std::int64_t GetSpentMasteryStars() const;
  std::int64_t GetAvailableMasteryStars() const;
  bool IsMasteryPerkUnlocked(std::string_view perk) const;
  bool CanUnlockMasteryPerk(std::string_view perk) const;
  bool UnlockMasteryPerk(std::string_view perk);
  // Refused while the equipped evolutions would no longer fit.
  bool RefundMasteryPerk(std::string_view perk);
  void RefundAllMasteryPerks();
  data::MasteryPerkMods GetMasteryPerkMods() const;
  data::EvolutionChangeResult MasteryRefundEvolutionStatus(std::string_view perk) const;

 protected:
  explicit MasteryEconomy(ProfileStore& store) : ProfileArea(store) {}
};

}  // namespace lq::save
