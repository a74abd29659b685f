#include "internal/save/tower_progression.h"

#include <string>

#include "internal/data/towers.h"
#include "internal/save/go_int.h"
#include "internal/save/mode_records.h"
#include "internal/save/profile_maps.h"

namespace lq::save {
std::int64_t crystalGainLocked(const PlayerData& d, std::int64_t amount) {
  if (d.EndlessGateHighestUnlocked <= 0 || amount <= 0) return amount;
  return truncToInt64(static_cast<double>(amount) * endlessCrystalGainMultLocked(d));
}

bool spendCrystalsLocked(PlayerData& d, std::int64_t amount) {
  // A negative amount would pay the player for spending.
  if (amount < 0 || amount > d.Crystals) return false;
  d.Crystals -= amount;
  return true;
}

bool autoUnlockTowersLocked(PlayerData& d, std::int64_t level) {
  if (!d.UnlockedTowers) d.UnlockedTowers.emplace();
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

TowerUnlock unlockTowerLocked(PlayerData& d, std::string_view tower) {
  if (isMarked(d.UnlockedTowers, tower)) return TowerUnlock::AlreadyUnlocked;
  const std::int64_t price = data::GetTowerUnlockCost(tower);
  if (price > d.Crystals) return TowerUnlock::TooExpensive;
  d.Crystals = wrapSub(d.Crystals, price);
  if (!d.UnlockedTowers) d.UnlockedTowers.emplace();
  d.UnlockedTowers->insert_or_assign(std::string(tower), true);
  return TowerUnlock::Unlocked;
}

bool refundTowerLocked(PlayerData& d, std::string_view tower) {
  const std::int64_t price = data::GetTowerUnlockCost(tower);
  if (price == 0 || !isMarked(d.UnlockedTowers, tower)) return false;
  d.Crystals = wrapAdd(d.Crystals, price);
  // The entry stays, as locked.
  d.UnlockedTowers->find(tower)->second = false;
  return true;
}

void unlockedTowersIntoLocked(const PlayerData& d, std::vector<data::TowerID>& out) {
  out.clear();
  for (std::string_view id : data::TowerUnlockOrder) {
    if (isMarked(d.UnlockedTowers, id)) out.emplace_back(id);
  }
}

std::int64_t TowerProgression::GetCrystals() const {
  return store_.ReadProfile([](const PlayerData& d) { return d.Crystals; });
}

void TowerProgression::AddCrystals(std::int64_t amount) {
  store_.WriteProfile([&](PlayerData& d) { d.Crystals = wrapAdd(d.Crystals, crystalGainLocked(d, amount)); });
  store_.requestSave();
}

bool TowerProgression::SpendCrystals(std::int64_t amount) {
  const bool spent = store_.WriteProfile([&](PlayerData& d) { return spendCrystalsLocked(d, amount); });
  if (spent) store_.requestSave();
  return spent;
}

bool TowerProgression::IsTowerUnlocked(std::string_view tower) const {
  return store_.ReadProfile([&](const PlayerData& d) { return isMarked(d.UnlockedTowers, tower); });
}

bool TowerProgression::UnlockTower(std::string_view tower) {
  const TowerUnlock outcome = store_.WriteProfile([&](PlayerData& d) { return unlockTowerLocked(d, tower); });
  if (outcome == TowerUnlock::Unlocked) store_.requestSave();
  return outcome != TowerUnlock::TooExpensive;
}

bool TowerProgression::RefundTower(std::string_view tower) {
  bool refunded = false;
  store_.UpdateProfile([&](PlayerData& d) { return refunded = refundTowerLocked(d, tower); });
  return refunded;
}

void TowerProgression::AutoUnlockTowers(std::int64_t level) {
  store_.UpdateProfile([&](PlayerData& d) { return autoUnlockTowersLocked(d, level); });
}

std::vector<data::TowerID> TowerProgression::GetUnlockedTowers() const {
  std::vector<data::TowerID> out;
  GetUnlockedTowersInto(out);
  return out;
}

std::vector<data::TowerID>& TowerProgression::GetUnlockedTowersInto(std::vector<data::TowerID>& out) const {
  store_.ReadProfile([&](const PlayerData& d) { unlockedTowersIntoLocked(d, out); });
  return out;
}

}  // namespace lq::save
