#include "internal/data/mastery_perks.h"

#include <utility>
#include <vector>

namespace lq::data {

namespace {

IDTable<MasteryPerkDef>& MutablePerks() {
  static IDTable<MasteryPerkDef> table;
  return table;
}

std::map<MasteryPerkCategory, std::string, std::less<>>& MutableCategoryNames() {
  static std::map<MasteryPerkCategory, std::string, std::less<>> names;
  return names;
}

using PerksByCategory =
    std::map<MasteryPerkCategory, std::vector<const MasteryPerkDef*>, std::less<>>;

PerksByCategory& MutablePerksByCategory() {
  static PerksByCategory lists;
  return lists;
}

}  // namespace

const IDTable<MasteryPerkDef>& MasteryPerks() { return MutablePerks(); }

const MasteryPerkDef* GetMasteryPerk(std::string_view id) { return MasteryPerks().Find(id); }

const std::map<MasteryPerkCategory, std::string, std::less<>>& MasteryCategoryNames() {
  return MutableCategoryNames();
}

std::span<const MasteryPerkDef* const> GetMasteryPerksByCategory(std::string_view category) {
  const PerksByCategory& lists = MutablePerksByCategory();
  auto it = lists.find(category);
  if (it == lists.end()) return {};
  return it->second;
}

void RegisterMasteryPerks() {
  // Listed in page order: the per-category lists keep this order.
  MasteryPerkDef perks[] = {
      {.ID = "salvage_protocol",
       .Category = "economy",
       .Name = "Salvage Protocol",
       .Description = "Sell refund increased from 60% to 75%",
       .Cost = 3},
      {.ID = "interest_accrual",
       .Category = "economy",
       .Name = "Interest Accrual",
       .Description = "+1 currency per 10 unspent at wave start",
       .Cost = 5,
       .Prerequisite = "salvage_protocol"},
      {.ID = "recycler",
       .Category = "economy",
       .Name = "Recycler",
       .Description = "Max-level tower sell refund = 90%",
       .Cost = 4,
       .Prerequisite = "salvage_protocol"},
      {.ID = "overwatch_protocol",
       .Category = "combat",
       .Name = "Overwatch Protocol",
       .Description = "Towers idle 3s+ deal 1.5x on next shot",
       .Cost = 5},
      {.ID = "last_stand",
       .Category = "combat",
       .Name = "Last Stand",
       .Description = "Below 5 lives: all towers +20% fire rate",
       .Cost = 6,
       .Prerequisite = "overwatch_protocol"},
      {.ID = "precision_target",
       .Category = "combat",
       .Name = "Precision Targeting",
       .Description = "All towers +3% crit chance",
       .Cost = 4},
      {.ID = "resonance_amp",
       .Category = "synergy",
       .Name = "Resonance Amplifier",
       .Description = "Synergy bonuses +25%",
       .Cost = 8},
      {.ID = "extended_bandwidth",
       .Category = "synergy",
       .Name = "Extended Bandwidth",
       .Description = "Synergy activation radius +20%",
       .Cost = 6},
      {.ID = "fast_learner",
       .Category = "xp",
       .Name = "Fast Learner",
       .Description = "Tower XP gain +25%",
       .Cost = 5},
      {.ID = "veteran_deploy",
       .Category = "xp",
       .Name = "Veteran Deployment",
       .Description = "Towers start at XP level 2",
       .Cost = 10,
       .Prerequisite = "fast_learner"},
      {.ID = "quick_cadence",
       .Category = "aria",
       .Name = "Quick Cadence",
       .Description = "ZAVO ability cooldowns -10%",
       .Cost = 8},
      {.ID = "corrupt_resist",
       .Category = "aria",
       .Name = "Corruption Resistance",
       .Description = "Reprise corrupts 1 fewer tower. Corruption effects skew positive.",
       .Cost = 6},
      {.ID = "synaptic_lattice",
       .Category = "aria",
       .Name = "Synaptic Lattice",
       .Description = "+10 evolution points for equipped synergy bonuses",
       .Cost = 6},
      {.ID = "neural_overclock",
       .Category = "aria",
       .Name = "Neural Overclock",
       .Description = "+10 evolution points (total +20 with Synaptic Lattice)",
       .Cost = 10,
       .Prerequisite = "synaptic_lattice"},
      {.ID = "hardened_infra",
       .Category = "defense",
       .Name = "Hardened Infrastructure",
       .Description = "+3 starting lives",
       .Cost = 10},
      {.ID = "emergency_shields",
       .Category = "defense",
       .Name = "Emergency Shields",
       .Description = "Once per match: surviving a leak restores 1 life",
       .Cost = 8,
       .Prerequisite = "hardened_infra"},
  };
  PerksByCategory& lists = MutablePerksByCategory();
  for (MasteryPerkDef& def : perks) {
    const MasteryPerkDef& stored = MutablePerks().Add(std::move(def), "mastery perk");
    lists[stored.Category].push_back(&stored);
  }

  MutableCategoryNames() = {
      {"economy", "ECONOMY"}, {"combat", "COMBAT"}, {"synergy", "SYNERGY"},
      {"xp", "TOWER XP"},     {"aria", "ZAVO"},     {"defense", "DEFENSE"},
  };
}

MasteryPerkMods DefaultMasteryPerkMods() { return MasteryPerkMods{}; }

MasteryPerkMods FoldMasteryPerks(const std::array<bool, 16>& owned) {
  MasteryPerkMods m;
  // Every perk sets a fixed value, except the two evolution-point perks,
  // which add up.
  if (owned[0]) m.SellRefundMult = 0.75;
  if (owned[1]) m.InterestAccrual = true;
  if (owned[2]) m.RecyclerActive = true;
  if (owned[3]) {
    m.OverwatchActive = true;
    m.OverwatchDmgMult = 1.5;
  }
  if (owned[4]) {
    m.LastStandActive = true;
    m.LastStandThreshold = 5;
    m.LastStandRateMult = 1.2;
  }
  if (owned[5]) m.CritBonus = 0.03;
  if (owned[6]) m.SynergyBonusMult = 1.25;
  if (owned[7]) m.SynergyRadiusMult = 1.2;
  if (owned[8]) m.VeteranStartLevel = 2;
  if (owned[9]) m.XPGainMult = 1.25;
  if (owned[10]) m.CooldownMult = 0.9;
  if (owned[11]) {
    m.CorruptReduction = 1;
    m.CorruptResistShift = 0.5;
  }
  if (owned[12]) m.ARIACapacityBonus += 10;
  if (owned[13]) m.ARIACapacityBonus += 10;
  if (owned[14]) m.BonusLives = 3;
  if (owned[15]) m.EmergencyShields = true;
  return m;
}

}  // namespace lq::data
