// Synergies: the bonuses that towers of given types earn by standing near one
// another. Fifty of them, in a fixed order that every reader walks (detection,
// glossary, previews, peers' content comparison), with the levels a synergy
// climbs through as it gathers XP in the profile.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "internal/data/contract_json.h"
#include "internal/data/types.h"

namespace lq::data {

// What a synergy does to its members of one tower type. A number of 0 or
// less and a false flag have no effect; an entry with nothing set marks a
// member that earns nothing itself.
struct SynergyEffect {
  std::string TowerID;  // the member tower type
  double DamageMult = 0;  // factors multiply: 1.15 is +15%
  double RangeMult = 0;
  double FireRateMult = 0;
  double SlowDurMult = 0;
  double SplashMult = 0;
  double CritBonus = 0;  // critical-hit chance added: 0.1 is 10 points
  double ArmorShredPerHit = 0;  // armour removed per hit
  bool MiniPoison = false;  // splash hits apply a small poison
  bool CanTargetGround = false;
  bool CanTargetFlying = false;
  std::int64_t ChainCountBonus = 0;  // chain targets added
  bool ChainSplash = false;
  bool SplashChainBounce = false;
  bool LeaveFrostField = false;
  double ProjectilePushback = 0;  // pixels
  bool DisruptSplashOnCrit = false;
  bool DisruptChainDebuff = false;
  std::int64_t BeamExtraChain = 0;  // extra beam chain targets
  double AuraBuffMult = 0;  // factor on the tower's aura buff
  bool ChainAppliesPoison = false;
  bool GravitySupercharge = false;
  double PulseRadiusMult = 0;  // factor on the Tempo pulse radius
  bool PulseBonusShot = false;
  double PulseCritWindow = 0;  // seconds after a Tempo pulse that PulseCritBonus holds
  double PulseCritBonus = 0;
  double PulseChainWindow = 0;  // seconds after a Tempo pulse that PulseChainBonus holds
  std::int64_t PulseChainBonus = 0;
  bool PulsePropagateNexus = false;
  std::int64_t PrismMiniExplosions = 0;
  double PrismCritBonus = 0;
  std::int64_t PrismExtraPierce = 0;
  double PrismSplashRadius = 0;  // pixels
  double PrismPoisonTickMult = 0;
  double PrismSlowBoost = 0;  // slow strength added: 0.25 is 25 points
  double PrismFieldSlow = 0;  // slow of the Prism's own field: 0.1 is 10%
  double SentinelPinVulnMult = 0;  // extra damage against pinned enemies: 0.15 is +15%
  double SentinelPinExtend = 0;  // seconds added to a pin
  double SentinelArcBonus = 0;  // radians added to the Sentinel's arc
  bool BarrageMiniMissile = false;  // every 5th shot queues a homing mini-missile
  bool DroneDamageBuff = false;
  double DroneAuraRangeBonus = 0;  // range fraction per active drone
  double DroneSpottedMult = 0;
  bool DroneInstantRetarget = false;
  double DroneChainChance = 0;  // chance of a mini-bolt chain from a drone hit
  double DroneChainDamageMult = 0;
  std::int64_t DroneExtraChainHops = 0;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("TowerID", self.TowerID);
    f("DamageMult", self.DamageMult);
    f("RangeMult", self.RangeMult);
    f("FireRateMult", self.FireRateMult);
    f("SlowDurMult", self.SlowDurMult);
    f("SplashMult", self.SplashMult);
    f("CritBonus", self.CritBonus);
    f("ArmorShredPerHit", self.ArmorShredPerHit);
    f("MiniPoison", self.MiniPoison);
    f("CanTargetGround", self.CanTargetGround);
    f("CanTargetFlying", self.CanTargetFlying);
    f("ChainCountBonus", self.ChainCountBonus);
    f("ChainSplash", self.ChainSplash);
    f("SplashChainBounce", self.SplashChainBounce);
    f("LeaveFrostField", self.LeaveFrostField);
    f("ProjectilePushback", self.ProjectilePushback);
    f("DisruptSplashOnCrit", self.DisruptSplashOnCrit);
    f("DisruptChainDebuff", self.DisruptChainDebuff);
    f("BeamExtraChain", self.BeamExtraChain);
    f("AuraBuffMult", self.AuraBuffMult);
    f("ChainAppliesPoison", self.ChainAppliesPoison);
    f("GravitySupercharge", self.GravitySupercharge);
    f("PulseRadiusMult", self.PulseRadiusMult);
    f("PulseBonusShot", self.PulseBonusShot);
    f("PulseCritWindow", self.PulseCritWindow);
    f("PulseCritBonus", self.PulseCritBonus);
    f("PulseChainWindow", self.PulseChainWindow);
    f("PulseChainBonus", self.PulseChainBonus);
    f("PulsePropagateNexus", self.PulsePropagateNexus);
    f("PrismMiniExplosions", self.PrismMiniExplosions);
    f("PrismCritBonus", self.PrismCritBonus);
    f("PrismExtraPierce", self.PrismExtraPierce);
    f("PrismSplashRadius", self.PrismSplashRadius);
    f("PrismPoisonTickMult", self.PrismPoisonTickMult);
    f("PrismSlowBoost", self.PrismSlowBoost);
    f("PrismFieldSlow", self.PrismFieldSlow);
    f("SentinelPinVulnMult", self.SentinelPinVulnMult);
    f("SentinelPinExtend", self.SentinelPinExtend);
    f("SentinelArcBonus", self.SentinelArcBonus);
    f("BarrageMiniMissile", self.BarrageMiniMissile);
    f("DroneDamageBuff", self.DroneDamageBuff);
    f("DroneAuraRangeBonus", self.DroneAuraRangeBonus);
    f("DroneSpottedMult", self.DroneSpottedMult);
    f("DroneInstantRetarget", self.DroneInstantRetarget);
    f("DroneChainChance", self.DroneChainChance);
    f("DroneChainDamageMult", self.DroneChainDamageMult);
    f("DroneExtraChainHops", self.DroneExtraChainHops);
  }
};

struct SynergyDef {
  std::string ID;
  std::string Name;
  // Two members make a pair, three a trio, four or more a multi-tower synergy.
  std::vector<TowerID> TowerTypes;
  double Radius = 0;  // battlefield pixels between members
  // One entry per member type that the synergy changes, in display order;
  // empty for complex synergies.
  std::vector<SynergyEffect> Effects;
  RGBA Color;
  // Parallel to TowerTypes: the firing mode each member must have active; an
  // empty or missing entry means any mode.
  std::vector<std::string> RequiredModes;
  // A complex synergy is a rule of its own, run by the encounter by ComplexID.
  bool IsComplex = false;
  std::string ComplexID;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("ID", self.ID);
    f("Name", self.Name);
    f("TowerTypes", self.TowerTypes);
    f("Radius", self.Radius);
    NullWhenEmpty effects{self.Effects};
    f("Effects", effects);
    f("Color", self.Color);
    NullWhenEmpty modes{self.RequiredModes};
    f("RequiredModes", modes);
    f("IsComplex", self.IsComplex);
    f("ComplexID", self.ComplexID);
  }
};

// The 50 synergies in table order.
std::span<const SynergyDef> Synergies();

// Number of synergies in the table.
inline constexpr std::size_t SynergyCount = 50;

// The table's own entry with this ID, or nullptr.
const SynergyDef* GetSynergyByID(std::string_view id);

// Copies of every synergy that the tower takes part in, in table order.
std::vector<SynergyDef> SynergiesForTower(std::string_view towerID);

// Synergy levels run from 1 to 10; XP reaches each at a fixed total.
inline constexpr std::int64_t SynergyMaxLevel = 10;
// From this level on a synergy is in its plus state and adds its "[+]" effect.
inline constexpr std::int64_t SynergyPlusLevel = 5;
// Total XP at which each level 0 to 10 is reached.
inline constexpr std::array<std::int64_t, 11> SynergyXPByLevel = {0,   0,   20,  50,  100, 175,
                                                                   275, 400, 575, 800, 1100};

std::int64_t SynergyLevelFromXP(std::int64_t xp);
// 0 for level 1 or less; only levels up to 10 are asked for.
std::int64_t SynergyXPForLevel(std::int64_t level);
bool IsSynergyPlus(std::int64_t level);
// The factor by which a level scales the synergy's effects: 1.0 up to level
// 1, an eighth more per level after it, 1.5 from the plus level on.
double SynergyLevelBonusMult(std::int64_t level);

}  // namespace lq::data
