// Mastery perks: permanent purchases paid with mastery stars, each switching
// on one rule in every encounter. The records carry no effect values; what
// each perk does is keyed by its identifier where the perks are folded.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "internal/data/id_table.h"
#include "internal/data/owned_set.h"

namespace lq::data {

using MasteryPerkID = std::string;
using MasteryPerkCategory = std::string;

struct MasteryPerkDef {
  MasteryPerkID ID;
  MasteryPerkCategory Category;
  std::string Name;
  std::string Description;
  std::int64_t Cost = 0;  // mastery stars
  MasteryPerkID Prerequisite;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("ID", self.ID);
    f("Category", self.Category);
    f("Name", self.Name);
    f("Description", self.Description);
    f("Cost", self.Cost);
    f("Prerequisite", self.Prerequisite);
  }
};

// The categories in the order the mastery page shows them.
inline constexpr std::array<std::string_view, 6> MasteryCategoryOrder = {
    "economy", "combat", "synergy", "xp", "aria", "defense"};

// The 16 perks by identifier. Empty until start-up registers them.
const IDTable<MasteryPerkDef>& MasteryPerks();

// The perk with this identifier, or nullptr.
const MasteryPerkDef* GetMasteryPerk(std::string_view id);

// Heading of each category, such as "TOWER XP" for "xp".
const std::map<MasteryPerkCategory, std::string, std::less<>>& MasteryCategoryNames();

// The perks of one category in page order; empty for any other string.
std::span<const MasteryPerkDef* const> GetMasteryPerksByCategory(std::string_view category);

// Enters the perks, then the category headings and per-category lists built
// from them. Start-up calls it once.
void RegisterMasteryPerks();

// The effects of a set of owned perks, folded into one plain record that an
// encounter keeps. A default record is the neutral one: no perk owned.
struct MasteryPerkMods {
  double SellRefundMult = 0.6;
  bool InterestAccrual = false;
  bool RecyclerActive = false;
  bool OverwatchActive = false;
  double OverwatchDmgMult = 1.0;
  bool LastStandActive = false;
  std::int64_t LastStandThreshold = 0;
  double LastStandRateMult = 1.0;
  double CritBonus = 0.0;
  double SynergyBonusMult = 1.0;
  double SynergyRadiusMult = 1.0;
  std::int64_t VeteranStartLevel = 0;
  double XPGainMult = 1.0;
  double CooldownMult = 1.0;
  std::int64_t CorruptReduction = 0;
  double CorruptResistShift = 0.0;
  std::int64_t ARIACapacityBonus = 0;
  std::int64_t BonusLives = 0;
  bool EmergencyShields = false;

  friend bool operator==(const MasteryPerkMods&, const MasteryPerkMods&) = default;
};

MasteryPerkMods DefaultMasteryPerkMods();

// The sixteen perks in the order their effects are applied.
inline constexpr std::array<std::string_view, 16> MasteryPerkFoldOrder = {
    "salvage_protocol",   "interest_accrual", "recycler",         "overwatch_protocol",
    "last_stand",         "precision_target", "resonance_amp",    "extended_bandwidth",
    "veteran_deploy",     "fast_learner",     "quick_cadence",    "corrupt_resist",
    "synaptic_lattice",   "neural_overclock", "hardened_infra",   "emergency_shields"};

// Folds the perks flagged in `owned`, one flag per entry of
// MasteryPerkFoldOrder. Prerequisites and costs play no part here.
MasteryPerkMods FoldMasteryPerks(const std::array<bool, 16>& owned);

// Folds the owned perks (identifier to flag; only true counts); identifiers
// of no perk are ignored.
template <class Owned>
MasteryPerkMods ComputeMasteryPerkMods(const Owned& owned) {
  std::array<bool, 16> flags{};
  for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = IsOwned(owned, MasteryPerkFoldOrder[i]);
  return FoldMasteryPerks(flags);
}

}  // namespace lq::data
