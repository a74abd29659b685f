// Tower skill trees: the node record, the table of every tower's 13 nodes in
// their fixed order, and the index from node identifier to node.
//
// A tree lists damage tiers 1–4, utility tiers 1–4, speed tiers 1–4 and the
// ultimate (tier 5). Prices along each path are c, 2c, 4c and 8c crystals;
// mode nodes sit only at tier 4; the ultimate is an ability with no effect
// values. Consumers rely on this order (the roguelike's seeded offers walk it).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "internal/data/types.h"

namespace lq::data {

// One node's identifier, such as "pulse_dmg_1" or "slow_ult".
using SkillID = std::string;

// The branch of a node.
using SkillPath = std::string;
inline constexpr std::string_view SkillPathDamage = "damage";
inline constexpr std::string_view SkillPathUtility = "utility";
inline constexpr std::string_view SkillPathSpeed = "speed";
inline constexpr std::string_view SkillPathUltimate = "ultimate";

// The category the hub labels a node with ("STAT", "ABILITY", "MODE").
using SkillType = std::int64_t;
inline constexpr SkillType SkillTypeStat = 0;
inline constexpr SkillType SkillTypeAbility = 1;
inline constexpr SkillType SkillTypeMode = 2;

inline constexpr std::int64_t UltimateTier = 5;

// One node. An effect field left at zero has no effect; the comments name
// how a placed tower combines the value into its own field.
struct SkillDef {
  SkillID ID;
  ::lq::data::TowerID TowerID;
  SkillPath Path;
  std::int64_t Tier = 0;  // 1–4 on the paths, 5 for the ultimate
  std::string Name;
  std::string Description;
  std::int64_t Cost = 0;  // crystals, paid and refunded in full
  SkillType Type = SkillTypeStat;

  double DamageMult = 0;           // ×
  double RangeMult = 0;            // ×
  double FireRateMult = 0;         // ×
  double SplashMult = 0;           // × (times the record's splash radius)
  double SlowAmountMult = 0;       // ×
  double SlowDurationMult = 0;     // ×
  double PoisonDamageMult = 0;     // ×
  double PoisonDurationMult = 0;   // ×
  double ProjectileSpeedMult = 0;  // ×
  std::int64_t Pierce = 0;         // max; 99 passes every enemy in line
  std::int64_t ChainCount = 0;     // max, a total
  double CritChance = 0;           // max
  double CritMultiplier = 0;       // max
  std::int64_t BurstCount = 0;     // max, with BurstDamageMult from the same node
  double BurstDamageMult = 0;
  bool CanTargetPoisoned = false;       // flag
  double ExecuteThreshold = 0;          // set, from the active mode's node only
  double ArmorPiercing = 0;             // +, capped at 1
  double ArmorShred = 0;                // +
  double ChainDamageFalloff = 0;        // max; share of damage kept per hop
  double PushbackDist = 0;              // +, pixels
  double SlowDecayRate = 0;             // + whenever non-zero; the sum stays >= 0
  double AuraDamageBuff = 0;            // +
  double AuraRangeBuff = 0;             // +
  double AuraFireRateBuff = 0;          // +
  double ArmorReduction = 0;            // +
  double DamageAmplify = 0;             // +
  double ShieldDisruptMult = 0;         // max
  double DebuffDurationMult = 0;        // ×
  double PulseCooldownBonus = 0;        // +
  double PulseUltChargeBonus = 0;       // +
  std::int64_t PulseBeatsOverride = 0;  // set
  std::int64_t DroneCountBonus = 0;     // +
  double DroneMarkDmgMult = 0;          // set
  double DroneMarkDuration = 0;         // set, seconds
  double SentinelArcBonus = 0;          // +, radians
  double SentinelPinDurBonus = 0;       // +, seconds
  double SentinelDamageRamp = 0;        // +, per second while pinning
  bool SentinelShatterBurst = false;    // flag
  double SentinelKnockback = 0;         // set, pixels
  double PrismDamageBoost = 0;          // +
  std::int64_t PrismPierceBonus = 0;    // +
  std::int64_t PrismChainBonus = 0;     // +
  std::int64_t PrismSplitCount = 0;     // set, with PrismSplitDamageMult from the same node
  double PrismSplitDamageMult = 0;
  double PrismShieldDamageMult = 0;  // set
  double PrismSpeedBoost = 0;        // +

  // A mode node's fields act only while its mode is the tower's active mode.
  bool IsAlternateMode = false;
  std::string ModeID;
  double ModeDamageMult = 0;      // set
  double ModeRangeMult = 0;       // set
  double ModeFireRateMult = 0;    // set
  double ModeSlowAmountMult = 0;  // set
  double ModeSplashMult = 0;      // set

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("ID", self.ID);
    f("TowerID", self.TowerID);
    f("Path", self.Path);
    f("Tier", self.Tier);
    f("Name", self.Name);
    f("Description", self.Description);
    f("Cost", self.Cost);
    f("Type", self.Type);
    f("DamageMult", self.DamageMult);
    f("RangeMult", self.RangeMult);
    f("FireRateMult", self.FireRateMult);
    f("SplashMult", self.SplashMult);
    f("SlowAmountMult", self.SlowAmountMult);
    f("SlowDurationMult", self.SlowDurationMult);
    f("PoisonDamageMult", self.PoisonDamageMult);
    f("PoisonDurationMult", self.PoisonDurationMult);
    f("ProjectileSpeedMult", self.ProjectileSpeedMult);
    f("Pierce", self.Pierce);
    f("ChainCount", self.ChainCount);
    f("CritChance", self.CritChance);
    f("CritMultiplier", self.CritMultiplier);
    f("BurstCount", self.BurstCount);
    f("BurstDamageMult", self.BurstDamageMult);
    f("CanTargetPoisoned", self.CanTargetPoisoned);
    f("ExecuteThreshold", self.ExecuteThreshold);
    f("ArmorPiercing", self.ArmorPiercing);
    f("ArmorShred", self.ArmorShred);
    f("ChainDamageFalloff", self.ChainDamageFalloff);
    f("PushbackDist", self.PushbackDist);
    f("SlowDecayRate", self.SlowDecayRate);
    f("AuraDamageBuff", self.AuraDamageBuff);
    f("AuraRangeBuff", self.AuraRangeBuff);
    f("AuraFireRateBuff", self.AuraFireRateBuff);
    f("ArmorReduction", self.ArmorReduction);
    f("DamageAmplify", self.DamageAmplify);
    f("ShieldDisruptMult", self.ShieldDisruptMult);
    f("DebuffDurationMult", self.DebuffDurationMult);
    f("PulseCooldownBonus", self.PulseCooldownBonus);
    f("PulseUltChargeBonus", self.PulseUltChargeBonus);
    f("PulseBeatsOverride", self.PulseBeatsOverride);
    f("DroneCountBonus", self.DroneCountBonus);
    f("DroneMarkDmgMult", self.DroneMarkDmgMult);
    f("DroneMarkDuration", self.DroneMarkDuration);
    f("SentinelArcBonus", self.SentinelArcBonus);
    f("SentinelPinDurBonus", self.SentinelPinDurBonus);
    f("SentinelDamageRamp", self.SentinelDamageRamp);
    f("SentinelShatterBurst", self.SentinelShatterBurst);
    f("SentinelKnockback", self.SentinelKnockback);
    f("PrismDamageBoost", self.PrismDamageBoost);
    f("PrismPierceBonus", self.PrismPierceBonus);
    f("PrismChainBonus", self.PrismChainBonus);
    f("PrismSplitCount", self.PrismSplitCount);
    f("PrismSplitDamageMult", self.PrismSplitDamageMult);
    f("PrismShieldDamageMult", self.PrismShieldDamageMult);
    f("PrismSpeedBoost", self.PrismSpeedBoost);
    f("IsAlternateMode", self.IsAlternateMode);
    f("ModeID", self.ModeID);
    f("ModeDamageMult", self.ModeDamageMult);
    f("ModeRangeMult", self.ModeRangeMult);
    f("ModeFireRateMult", self.ModeFireRateMult);
    f("ModeSlowAmountMult", self.ModeSlowAmountMult);
    f("ModeSplashMult", self.ModeSplashMult);
  }

  friend bool operator==(const SkillDef&, const SkillDef&) = default;
};

// A tower's nodes in tree order; the records are shared and never change.
using SkillTree = std::span<const SkillDef* const>;

// Every tower's tree by tower identifier.
using TowerSkillTable = std::map<TowerID, std::vector<const SkillDef*>, std::less<>>;
const TowerSkillTable& TowerSkills();

// A tower's tree; empty for a tower without one. Allocates nothing.
SkillTree GetTowerSkills(std::string_view tower);

// Authoring helpers: a node's name, text, category and effect values. Its
// identifier, tower, path, tier and price follow from its place in the tree.
SkillDef StatSkill(std::string_view name, std::string_view description, SkillDef effects);
SkillDef AbilitySkill(std::string_view name, std::string_view description, SkillDef effects);
SkillDef ModeSkill(std::string_view name, std::string_view modeID, std::string_view description,
                   SkillDef effects);
SkillDef UltimateSkill(std::string_view name, std::string_view description);

// Enters a tower's tree: the 13 nodes in tree order. Identifiers are the
// prefix followed by "_dmg_N", "_util_N", "_spd_N" or "_ult"; tier N of a path
// costs basePrice × 2^(N-1). A tree that breaks the tree rules, a tower that
// already has one, a node identifier already taken, or any tree entered after
// the skill index was built is a broken start-up and ends the program.
void AddSkillTree(const TowerID& tower, std::string_view prefix, std::int64_t basePrice,
                  std::int64_t ultimatePrice, std::array<SkillDef, 13> nodes);

// Enters the sixteen standard towers' trees. Start-up calls it once.
void RegisterStandardSkillTrees();

// Node identifier to node.
using SkillIndexMap = std::map<SkillID, const SkillDef*, std::less<>>;

// Indexes every node of every tree of the table as it stands now.
SkillIndexMap BuildSkillIndex(const TowerSkillTable& table);

// The index over the whole table, built on the first call (after start-up,
// so it covers every tree entered then) and shared by every later call. Safe
// to call first from several threads at once.
const SkillIndexMap& SkillIndex();

// The node with this identifier, or nullptr. Allocates nothing once the index
// exists.
const SkillDef* GetSkillDef(std::string_view id);

// The node of a tree with this path and tier, or nullptr.
const SkillDef* FindSkillNode(SkillTree tree, std::string_view path, std::int64_t tier);

}  // namespace lq::data
