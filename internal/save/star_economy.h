// Stars, the campaign's meta currency: earned as each level's best rating
// plus bonus stars, never deducted. What can be spent is always recomputed
// as earned minus the price of the owned star upgrades, so a refund returns
// stars by dropping the upgrade. The first Reprise upgrade costs nothing once
// the Reprise introduction was seen, and then cannot be refunded alone.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "internal/data/star_upgrades.h"
#include "internal/save/profile.h"
#include "internal/save/profile_store.h"

namespace lq::save {

// The first Reprise upgrade, and the transmission mark that makes it free.
inline constexpr std::string_view kFreeRepriseUpgrade = "star_rp_1";
inline constexpr std::string_view kRepriseIntroMark = "reprise_intro_complete";

// ---- Rules, run by a caller that holds the data lock.

std::int64_t totalStarsLocked(const PlayerData& d);
// What an owned upgrade counts as spent: its price, 0 without a definition
// and for the free Reprise.
std::int64_t starUpgradePriceLocked(const PlayerData& d, std::string_view id);
// Only upgrades with a definition count; the free Reprise counts 0.
std::int64_t spentStarsLocked(const PlayerData& d);
// Not owned, defined, its prerequisite owned, and affordable.
bool canUnlockStarUpgradeLocked(const PlayerData& d, std::string_view id);
// Drops every owned upgrade that depends on id through a chain of owned,
// defined prerequisites.
void refundStarDependentsLocked(PlayerData& d, std::string_view id);
bool refundStarUpgradeLocked(PlayerData& d, std::string_view id);
// Drops every upgrade and empties the ability slots; the free Reprise stays.
void refundAllStarUpgradesLocked(PlayerData& d);

// ---- The manager's operations.
class StarEconomy : ProfileArea {
 public:
  std::int64_t GetTotalStars() const;
  std::int64_t GetSpentStars() const;
  // May be negative when the earned stars fell under what the upgrades cost.
  std::int64_t GetAvailableStars() const;
  bool IsStarUpgradeUnlocked(std::string_view id) const;
  bool CanUnlockStarUpgrade(std::string_view id) const;
  // A save only when bought.
  bool UnlockStarUpgrade(std::string_view id);
  // A save only when refunded.
  bool RefundStarUpgrade(std::string_view id);
  // Always requests a save.
  void RefundAllStarUpgrades();
  // The owned tower-path upgrades folded into one record.
  data::TowerStarMods GetStarTowerMods() const;
  // The owned upgrades, each true; the caller's copy.
  HashMap<std::string, bool> GetStarUpgradesMap() const;

 protected:
  explicit StarEconomy(ProfileStore& store) : ProfileArea(store) {}
};

}  // namespace lq::save
