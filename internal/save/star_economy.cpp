#include "internal/save/star_economy.h"

#include <vector>

#include "internal/save/codex.h"
#include "internal/save/go_int.h"
#include "internal/save/profile_maps.h"

namespace lq::save {
namespace {

// The first Reprise upgrade is free once the Reprise introduction was seen.
bool isFreeRepriseLocked(const PlayerData& d, std::string_view id) {
  return id == kFreeRepriseUpgrade && isMarked(d.SeenTransmissions, kRepriseIntroMark);
}

}  // namespace

std::int64_t starUpgradePriceLocked(const PlayerData& d, std::string_view id) {
  const data::StarUpgradeDef* def = data::GetStarUpgrade(id);
  return def == nullptr || isFreeRepriseLocked(d, id) ? 0 : def->Cost;
}

std::int64_t totalStarsLocked(const PlayerData& d) {
  std::int64_t total = d.BonusStars;
  if (d.StarRatings) {
    for (const auto& [level, stars] : *d.StarRatings) total = wrapAdd(total, stars);
  }
  return total;
}

std::int64_t spentStarsLocked(const PlayerData& d) {
  std::int64_t spent = 0;
  data::ForEachOwned(d.StarUpgrades,
                     [&](std::string_view id) { spent = wrapAdd(spent, starUpgradePriceLocked(d, id)); });
  return spent;
}

bool canUnlockStarUpgradeLocked(const PlayerData& d, std::string_view id) {
  if (isMarked(d.StarUpgrades, id)) return false;
  const data::StarUpgradeDef* def = data::GetStarUpgrade(id);
  if (def == nullptr) return false;
  if (!def->Prerequisite.empty() && !isMarked(d.StarUpgrades, def->Prerequisite)) return false;
  return def->Cost <= wrapSub(totalStarsLocked(d), spentStarsLocked(d));
}

void refundStarDependentsLocked(PlayerData& d, std::string_view id) {
  if (!d.StarUpgrades) return;
  // Collected first: the nested refunds change the map being walked.
  std::vector<std::string> dependents;
  data::ForEachOwned(d.StarUpgrades, [&](std::string_view owned) {
    const data::StarUpgradeDef* def = data::GetStarUpgrade(owned);
    if (def != nullptr && def->Prerequisite == id) dependents.emplace_back(owned);
  });
  for (const std::string& dependent : dependents) {
    if (!isMarked(d.StarUpgrades, dependent)) continue;
    refundStarDependentsLocked(d, dependent);
    d.StarUpgrades->erase(dependent);
  }
}

bool refundStarUpgradeLocked(PlayerData& d, std::string_view id) {
  if (!isMarked(d.StarUpgrades, id) || isFreeRepriseLocked(d, id) || data::GetStarUpgrade(id) == nullptr) return false;
  refundStarDependentsLocked(d, id);
  d.StarUpgrades->erase(id);
  return true;
}

void refundAllStarUpgradesLocked(PlayerData& d) {
  d.StarUpgrades.emplace();
  d.ARIASlots.fill(data::ARIANone);
  grantFreeRepriseLocked(d);
}

std::int64_t StarEconomy::GetTotalStars() const {
  return store_.ReadProfile([](const PlayerData& d) { return totalStarsLocked(d); });
}

std::int64_t StarEconomy::GetSpentStars() const {
  return store_.ReadProfile([](const PlayerData& d) { return spentStarsLocked(d); });
}

std::int64_t StarEconomy::GetAvailableStars() const {
  return store_.ReadProfile([](const PlayerData& d) { return wrapSub(totalStarsLocked(d), spentStarsLocked(d)); });
}

bool StarEconomy::IsStarUpgradeUnlocked(std::string_view id) const {
  return store_.ReadProfile([&](const PlayerData& d) { return isMarked(d.StarUpgrades, id); });
}

bool StarEconomy::CanUnlockStarUpgrade(std::string_view id) const {
  return store_.ReadProfile([&](const PlayerData& d) { return canUnlockStarUpgradeLocked(d, id); });
}

bool StarEconomy::UnlockStarUpgrade(std::string_view id) {
  bool bought = false;
  store_.UpdateProfile([&](PlayerData& d) {
    bought = canUnlockStarUpgradeLocked(d, id);
    if (bought) markLocked(d.StarUpgrades, id);
    return bought;
  });
  return bought;
}

bool StarEconomy::RefundStarUpgrade(std::string_view id) {
  bool refunded = false;
  store_.UpdateProfile([&](PlayerData& d) { return refunded = refundStarUpgradeLocked(d, id); });
  return refunded;
}

void StarEconomy::RefundAllStarUpgrades() {
  store_.WriteProfile([](PlayerData& d) { refundAllStarUpgradesLocked(d); });
  store_.requestSave();
}

data::TowerStarMods StarEconomy::GetStarTowerMods() const {
  return store_.ReadProfile([](const PlayerData& d) { return data::ComputeTowerStarMods(d.StarUpgrades); });
}

HashMap<std::string, bool> StarEconomy::GetStarUpgradesMap() const {
  return store_.ReadProfile([](const PlayerData& d) {
    HashMap<std::string, bool> owned;
    data::ForEachOwned(d.StarUpgrades, [&](std::string_view id) { owned.emplace(std::string(id), true); });
    return owned;
  });
}

}  // namespace lq::save
