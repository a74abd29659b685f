#include "internal/save/mastery.h"

#include <vector>

#include <fmt/format.h>

#include "internal/data/gauntlet.h"
#include "internal/data/owned_set.h"
#include "internal/save/evolution_loadouts.h"
#include "internal/save/evolution_selection.h"
#include "internal/save/go_int.h"
#include "internal/save/profile_maps.h"

namespace lq::save {
namespace {

std::int64_t perkPrice(std::string_view perk) {
  const data::MasteryPerkDef* def = data::GetMasteryPerk(perk);
  return def != nullptr ? def->Cost : 0;
}

// Removes perk's owned dependants from the set, to any depth, then perk.
void removeWithDependants(HashMap<std::string, bool>& perks, std::string_view perk) {
  std::vector<std::string> dependants;
  for (const auto& [id, owned] : perks) {
    const data::MasteryPerkDef* def = owned ? data::GetMasteryPerk(id) : nullptr;
    if (def != nullptr && def->Prerequisite == perk) dependants.emplace_back(id.view());
  }
  for (const std::string& dependant : dependants) {
    if (perks.contains(dependant)) removeWithDependants(perks, dependant);
  }
  perks.erase(perk);
}

}  // namespace

std::int64_t getTotalMasteryStarsLocked(const PlayerData& d) {
  std::int64_t total = d.BonusMasteryStars;
  if (d.MasteryCompleted) {
    for (const auto& [level, done] : *d.MasteryCompleted) total = wrapAdd(total, done ? 1 : 0);
  }
  data::ForEachOwned(d.GauntletCompleted, [&](std::string_view id) {
    if (const data::GauntletDef* gauntlet = data::GetGauntlet(id)) total = wrapAdd(total, gauntlet->RewardStars);
  });
  return total;
}

std::int64_t spentMasteryStarsLocked(const PlayerData& d) {
  std::int64_t spent = 0;
  data::ForEachOwned(d.MasteryPerks, [&](std::string_view id) { spent = wrapAdd(spent, perkPrice(id)); });
  return spent;
}

bool canUnlockMasteryPerkLocked(const PlayerData& d, std::string_view perk) {
  if (isMarked(d.MasteryPerks, perk)) return false;
  const data::MasteryPerkDef* def = data::GetMasteryPerk(perk);
  if (def == nullptr) return false;
  if (!def->Prerequisite.empty() && !isMarked(d.MasteryPerks, def->Prerequisite)) return false;
  return def->Cost <= wrapSub(getTotalMasteryStarsLocked(d), spentMasteryStarsLocked(d));
}

HashMap<std::string, bool> masteryPerksAfterRefundLocked(const PlayerData& d, std::string_view perk) {
  if (perk.empty() || !d.MasteryPerks) return {};
  HashMap<std::string, bool> after = *d.MasteryPerks;
  removeWithDependants(after, perk);
  return after;
}

data::EvolutionChangeResult masteryRefundEvolutionStatusLocked(const PlayerData& d, std::string_view perk) {
  const data::EvolutionState state = evolutionStateLocked(d, activeEvolutionSetupLocked(d));
  const HashMap<std::string, bool> after = masteryPerksAfterRefundLocked(d, perk);
  const std::int64_t capacity = evolutionCapacityForPerks(d, &after);
  data::EvolutionChangeResult result{.OK = true, .Used = state.Used, .Capacity = capacity};
  if (capacity < state.Capacity && capacity < state.Used) {
    result.OK = false;
    result.Shortfall = wrapSub(state.Used, capacity);
    result.Reason = fmt::format(
        "This refund leaves {} evolution points, but your equipped evolutions use {}. Free {} points first.", capacity,
        state.Used, result.Shortfall);
  }
  return result;
}

bool refundMasteryPerkLocked(PlayerData& d, std::string_view perk) {
  if (!isMarked(d.MasteryPerks, perk) || !masteryRefundEvolutionStatusLocked(d, perk).OK) return false;
  removeWithDependants(*d.MasteryPerks, perk);
  return true;
}

bool MasteryEconomy::IsMasteryCompleted(std::int64_t level) const {
  return store_.ReadProfile([&](const PlayerData& d) { return isMarked(d.MasteryCompleted, level); });
}

void MasteryEconomy::CompleteMastery(std::int64_t level) {
  store_.UpdateProfile([&](PlayerData& d) { return markLocked(d.MasteryCompleted, level); });
}

std::int64_t MasteryEconomy::GetTotalMasteryStars() const {
  return store_.ReadProfile([](const PlayerData& d) { return getTotalMasteryStarsLocked(d); });
}

std::int64_t MasteryEconomy::GetSpentMasteryStars() const {
  return store_.ReadProfile([](const PlayerData& d) { return spentMasteryStarsLocked(d); });
}

std::int64_t MasteryEconomy::GetAvailableMasteryStars() const {
  return store_.ReadProfile(
      [](const PlayerData& d) { return wrapSub(getTotalMasteryStarsLocked(d), spentMasteryStarsLocked(d)); });
}

bool MasteryEconomy::IsMasteryPerkUnlocked(std::string_view perk) const {
  return store_.ReadProfile([&](const PlayerData& d) { return isMarked(d.MasteryPerks, perk); });
}

bool MasteryEconomy::CanUnlockMasteryPerk(std::string_view perk) const {
  return store_.ReadProfile([&](const PlayerData& d) { return canUnlockMasteryPerkLocked(d, perk); });
}

bool MasteryEconomy::UnlockMasteryPerk(std::string_view perk) {
  bool bought = false;
  store_.UpdateProfile([&](PlayerData& d) {
    bought = canUnlockMasteryPerkLocked(d, perk);
    if (bought) markLocked(d.MasteryPerks, perk);
    return bought;
  });
  return bought;
}

bool MasteryEconomy::RefundMasteryPerk(std::string_view perk) {
  bool refunded = false;
  store_.UpdateProfile([&](PlayerData& d) { return refunded = refundMasteryPerkLocked(d, perk); });
  return refunded;
}

void MasteryEconomy::RefundAllMasteryPerks() {
  store_.UpdateProfile([](PlayerData& d) {
    if (!masteryRefundEvolutionStatusLocked(d, "").OK) return false;
    d.MasteryPerks.emplace();
    return true;
  });
}

data::MasteryPerkMods MasteryEconomy::GetMasteryPerkMods() const {
  return store_.ReadProfile([](const PlayerData& d) { return data::ComputeMasteryPerkMods(d.MasteryPerks); });
}

data::EvolutionChangeResult MasteryEconomy::MasteryRefundEvolutionStatus(std::string_view perk) const {
  return store_.ReadProfile([&](const PlayerData& d) { return masteryRefundEvolutionStatusLocked(d, perk); });
}

}  // namespace lq::save
