// Star upgrades: permanent purchases paid with campaign stars. The tower path
// gives passive factors to every encounter; the ZAVO path unlocks the
// companion's combat abilities and raises each through three tiers.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "internal/data/id_table.h"
#include "internal/data/owned_set.h"

namespace lq::data {

using StarUpgradeID = std::string;
using StarUpgradePath = std::string;      // "tower" or "aria"
using StarUpgradeCategory = std::string;  // the track, such as "damage" or "fermata"

// The companion's ability kinds.
using ARIAAbilityType = std::int64_t;
inline constexpr ARIAAbilityType ARIANone = 0;
inline constexpr ARIAAbilityType ARIADaCapo = 1;
inline constexpr ARIAAbilityType ARIADissonance = 2;
inline constexpr ARIAAbilityType ARIAFortissimo = 3;
inline constexpr ARIAAbilityType ARIAReprise = 4;
inline constexpr ARIAAbilityType ARIAFermata = 5;
inline constexpr ARIAAbilityType ARIASforzando = 6;

// One upgrade. A numeric field left at 0 (or false) has no effect. A ZAVO
// row carries every parameter of its ability at that tier.
struct StarUpgradeDef {
  StarUpgradeID ID;
  StarUpgradePath Path;
  StarUpgradeCategory Category;
  std::int64_t Tier = 0;
  std::string Name;
  std::string Description;
  std::int64_t Cost = 0;  // stars
  StarUpgradeID Prerequisite;

  // Tower path factors.
  double DamageMult = 0;
  double RangeMult = 0;
  double FireRateMult = 0;
  double CurrencyMult = 0;
  double CostMult = 0;
  double UpgradeCostMult = 0;
  double StartCurrencyMul = 0;
  std::int64_t BonusLives = 0;

  // ZAVO path ability parameters.
  ARIAAbilityType AbilityType = ARIANone;
  // Share of each enemy's maximum health. Da Capo and Fermata: thousandths
  // above 1; Dissonance: five-thousandths per second above 1; at most 1 the
  // share itself.
  double Damage = 0;
  double Radius = 0;    // Fortissimo zone, reference pixels
  double Duration = 0;  // seconds; on Reprise rows the seconds rewound
  double Cooldown = 0;  // seconds
  double SlowAmount = 0;
  double SlowDur = 0;
  double BurnDPS = 0;  // two-thousand-five-hundredths of max health per second above 1
  double BurnDur = 0;
  double BuffDamage = 0;
  double BuffRate = 0;
  double BuffRange = 0;
  std::int64_t LivesGain = 0;
  std::int64_t CurrGain = 0;
  double StunDur = 0;
  double BonusDmgPct = 0;
  bool IgnoreArmor = false;
  bool PreferMark = false;
  double ShieldOff = 0;
  // Set only on ability records built by a roguelike mutation.
  std::string MutationID;
};

// The 33 upgrades by identifier. Empty until start-up registers them.
const IDTable<StarUpgradeDef>& StarUpgrades();

// The upgrade with this identifier, or nullptr (profiles may hold
// identifiers that no longer exist).
const StarUpgradeDef* GetStarUpgrade(std::string_view id);

// Track titles by category, 11 entries.
const std::map<StarUpgradeCategory, std::string, std::less<>>& StarUpgradeCategoryNames();

// Enters the upgrades and the track titles. Start-up calls it once.
void RegisterStarUpgrades();

// What the owned tower-path upgrades do to every encounter, folded into one
// record. A default record is the neutral one.
struct TowerStarMods {
  double DamageMult = 1;
  double RangeMult = 1;
  double FireRateMult = 1;
  double CurrencyMult = 1;
  double CostMult = 1;
  double UpgradeCostMult = 1;
  double StartCurrencyMul = 1;
  std::int64_t BonusLives = 0;

  friend bool operator==(const TowerStarMods&, const TowerStarMods&) = default;
};

// Folds one upgrade into `mods` when it belongs to the tower path: every
// factor above 0 multiplies, the bonus lives add.
void FoldTowerStarUpgrade(TowerStarMods& mods, const StarUpgradeDef& def);

// Folds the owned upgrades (identifier to flag; only true counts), in the
// set's iteration order. Identifiers the table does not know are ignored.
template <class Owned>
TowerStarMods ComputeTowerStarMods(const Owned& owned) {
  TowerStarMods mods;
  ForEachOwned(owned, [&](std::string_view id) {
    if (const StarUpgradeDef* def = GetStarUpgrade(id)) FoldTowerStarUpgrade(mods, *def);
  });
  return mods;
}

// The highest tier owned in one category, 0 when none.
template <class Owned>
std::int64_t GetHighestARIATier(const Owned& owned, std::string_view category) {
  std::int64_t tier = 0;
  ForEachOwned(owned, [&](std::string_view id) {
    const StarUpgradeDef* def = GetStarUpgrade(id);
    if (def != nullptr && def->Category == category && def->Tier > tier) tier = def->Tier;
  });
  return tier;
}

// The owned upgrade of the highest tier for one ability, or nullptr. On equal
// tiers the first met stays (the table has one upgrade per ability and tier).
template <class Owned>
const StarUpgradeDef* GetARIAAbilityDef(const Owned& owned, ARIAAbilityType type) {
  const StarUpgradeDef* best = nullptr;
  ForEachOwned(owned, [&](std::string_view id) {
    const StarUpgradeDef* def = GetStarUpgrade(id);
    if (def == nullptr || def->AbilityType != type) return;
    if (best == nullptr || def->Tier > best->Tier) best = def;
  });
  return best;
}

// Display name of an equippable ability ("DA CAPO"); empty for no ability
// and for Reprise, which is not a slot ability.
std::string_view ARIAAbilityName(ARIAAbilityType type);

}  // namespace lq::data
