// Crystals and tower unlocks: the profile's currency and which tower types
// the player may build. Towers unlock for free as campaign levels are
// cleared; every tower's unlock price is 0, so a purchase only asks for a
// balance that is not negative and a refund always declines.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "internal/data/types.h"
#include "internal/save/profile.h"
#include "internal/save/profile_store.h"

namespace lq::save {

// ---- Rules, run by a caller that holds the data lock.

// The amount a gain of crystals credits: positive gains grow by 2% for each
// endless gate opened, counting at most five; the rest pass unchanged.
std::int64_t crystalGainLocked(const PlayerData& d, std::int64_t amount);
// Takes amount from the balance; false, changing nothing, when it exceeds the
// balance or is negative.
bool spendCrystalsLocked(PlayerData& d, std::int64_t amount);
// Unlocks, free of charge, every tower of the unlock order whose unlock level
// is at most level (an unknown tower counts as level 0, so the catalogue must
// be built: the manager builds it). Returns whether any tower was newly
// unlocked, so the caller can request one save. The profile's unlocked-tower
// map must exist.
bool autoUnlockTowersLocked(PlayerData& d, std::int64_t level);
enum class TowerUnlock { AlreadyUnlocked, Unlocked, TooExpensive };
TowerUnlock unlockTowerLocked(PlayerData& d, std::string_view tower);
bool refundTowerLocked(PlayerData& d, std::string_view tower);
// Writes the unlocked towers into out, in unlock order, reusing its storage.
void unlockedTowersIntoLocked(const PlayerData& d, std::vector<data::TowerID>& out);

// ---- The manager's operations.
class TowerProgression : ProfileArea {
 public:
  std::int64_t GetCrystals() const;
  // Always requests a save, also for 0.
  void AddCrystals(std::int64_t amount);
  // Requests a save only when it spends.
  bool SpendCrystals(std::int64_t amount);

  bool IsTowerUnlocked(std::string_view tower) const;
  // True when the tower is unlocked afterwards; a save only when it unlocks.
  bool UnlockTower(std::string_view tower);
  // Gives a bought tower's price back; false for a free tower.
  bool RefundTower(std::string_view tower);
  // One save when any tower was unlocked.
  void AutoUnlockTowers(std::int64_t level);

  // The unlocked towers in unlock order; towers outside it are never listed.
  std::vector<data::TowerID> GetUnlockedTowers() const;
  // The same into out's storage, which grows only when too small.
  std::vector<data::TowerID>& GetUnlockedTowersInto(std::vector<data::TowerID>& out) const;

 protected:
  explicit TowerProgression(ProfileStore& store) : ProfileArea(store) {}
};

}  // namespace lq::save
