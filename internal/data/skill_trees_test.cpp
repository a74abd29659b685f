#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "internal/data/init_test_env.h"
#include "internal/data/skills.h"

namespace lq::data {
namespace {

class SkillTreesTest : public InitializedCatalogueTest {};

struct TreeRow {
  const char* tower;
  const char* prefix;
  std::int64_t basePrice;
  std::int64_t ultimatePrice;
  const char* ultimateName;
};

const TreeRow kTrees[] = {
    {"pulse", "pulse", 50, 1000, "OVERLOAD"},
    {"beam", "beam", 60, 1200, "HYPER-BEAM"},
    {"rapid", "rapid", 50, 1000, "VOLLEY"},
    {"splash", "splash", 60, 1200, "SUPER-NOVA"},
    {"slowing", "slow", 50, 1000, "ZERO-ZONE"},
    {"poison", "poison", 55, 1100, "BIO-HAZARD"},
    {"sniper", "sniper", 65, 1500, "DEATH-RAY"},
    {"missile", "missile", 55, 1100, "APOCALYPSE"},
    {"tesla", "tesla", 60, 1200, "THUNDERSTORM"},
    {"gravity", "gravity", 65, 1400, "SINGULARITY"},
    {"nexus", "nexus", 65, 1400, "FULL SPECTRUM"},
    {"disruptor", "disrupt", 60, 1200, "PHASE SHATTER"},
    {"prism", "prism", 55, 1200, "PRISMATIC STORM"},
    {"tempo", "tempo", 60, 1300, "CRESCENDO"},
    {"drone", "drone", 60, 1200, "DRONE STORM"},
    {"sentinel", "sentinel", 65, 1300, "SENTINEL CAGE"},
};

TEST_F(SkillTreesTest, EveryStandardTowerHasThirteenNodesInTreeOrder) {
  const char* const paths[] = {"damage", "utility", "speed"};
  const char* const codes[] = {"_dmg_", "_util_", "_spd_"};
  for (const TreeRow& row : kTrees) {
    SCOPED_TRACE(row.tower);
    SkillTree tree = GetTowerSkills(row.tower);
    ASSERT_EQ(tree.size(), 13u);
    for (int p = 0; p < 3; ++p) {
      for (int tier = 1; tier <= 4; ++tier) {
        const SkillDef& node = *tree[p * 4 + tier - 1];
        EXPECT_EQ(node.ID, row.prefix + std::string(codes[p]) + std::to_string(tier));
        EXPECT_EQ(node.TowerID, row.tower);
        EXPECT_EQ(node.Path, paths[p]);
        EXPECT_EQ(node.Tier, tier);
        EXPECT_EQ(node.Cost, row.basePrice << (tier - 1));
        EXPECT_EQ(GetSkillDef(node.ID), &node);
      }
    }
    const SkillDef& ultimate = *tree[12];
    EXPECT_EQ(ultimate.ID, row.prefix + std::string("_ult"));
    EXPECT_EQ(ultimate.Path, "ultimate");
    EXPECT_EQ(ultimate.Tier, 5);
    EXPECT_EQ(ultimate.Type, SkillTypeAbility);
    EXPECT_EQ(ultimate.Cost, row.ultimatePrice);
    EXPECT_EQ(ultimate.Name, row.ultimateName);
    EXPECT_TRUE(ultimate.Description.starts_with("Ultimate: "));
    EXPECT_EQ(GetSkillDef(ultimate.ID), &ultimate);
  }
}

TEST_F(SkillTreesTest, TheStandardTreesHoldTwoHundredEightNodes) {
  std::set<std::string> ids;
  for (const TreeRow& row : kTrees) {
    for (const SkillDef* node : GetTowerSkills(row.tower)) ids.insert(node->ID);
  }
  EXPECT_EQ(ids.size(), 208u);
  // Standard towers plus, once start-up adds them, the hero towers.
  EXPECT_GE(TowerSkills().size(), 16u);
}

TEST_F(SkillTreesTest, NodesCarryTheirAuthoredValues) {
  const SkillDef& forked = *GetSkillDef("tesla_dmg_3");
  EXPECT_EQ(forked.Name, "Forked Lightning");
  EXPECT_EQ(forked.Type, SkillTypeAbility);
  EXPECT_EQ(forked.ChainCount, 5);
  EXPECT_EQ(forked.Description, "+2 chain targets (5 total)");

  EXPECT_EQ(GetSkillDef("tesla_dmg_2")->ChainDamageFalloff, 0.8);
  EXPECT_EQ(GetSkillDef("tesla_util_2")->CritChance, 0.2);
  EXPECT_EQ(GetSkillDef("pulse_dmg_4")->BurstDamageMult, 0.6);
  EXPECT_EQ(GetSkillDef("beam_dmg_3")->DamageMult, 1);
  EXPECT_EQ(GetSkillDef("beam_dmg_3")->ArmorPiercing, 0.3);
  EXPECT_EQ(GetSkillDef("rapid_dmg_3")->ArmorShred, 2);
  EXPECT_EQ(GetSkillDef("rapid_util_4")->Pierce, 3);
  EXPECT_EQ(GetSkillDef("splash_dmg_4")->ModeSplashMult, 2);
  EXPECT_EQ(GetSkillDef("splash_util_4")->BurstCount, 3);
  EXPECT_EQ(GetSkillDef("splash_spd_4")->ProjectileSpeedMult, 0.6);
  EXPECT_EQ(GetSkillDef("slow_dmg_4")->ModeSlowAmountMult, 2);
  EXPECT_EQ(GetSkillDef("slow_spd_3")->Pierce, 2);
  EXPECT_EQ(GetSkillDef("poison_dmg_3")->PoisonDurationMult, 1.2);
  EXPECT_TRUE(GetSkillDef("poison_util_3")->CanTargetPoisoned);
  EXPECT_EQ(GetSkillDef("poison_spd_4")->ModeFireRateMult, 2.5);
  EXPECT_EQ(GetSkillDef("sniper_dmg_2")->ArmorShred, 5);
  EXPECT_EQ(GetSkillDef("sniper_dmg_3")->Pierce, 99);
  EXPECT_EQ(GetSkillDef("sniper_util_4")->ExecuteThreshold, 0.15);
  EXPECT_EQ(GetSkillDef("sniper_util_4")->ModeID, "assassin");
  EXPECT_EQ(GetSkillDef("missile_dmg_3")->SplashMult, 40);
  EXPECT_EQ(GetSkillDef("missile_util_2")->ProjectileSpeedMult, 1.3);
  EXPECT_EQ(GetSkillDef("gravity_dmg_2")->PushbackDist, 40);
  EXPECT_EQ(GetSkillDef("gravity_util_2")->SlowDecayRate, -0.05);
  EXPECT_EQ(GetSkillDef("nexus_dmg_3")->CritMultiplier, 1.5);
  EXPECT_EQ(GetSkillDef("nexus_util_4")->AuraRangeBuff, 0.1);
  EXPECT_EQ(GetSkillDef("disrupt_dmg_2")->ArmorReduction, 2);
  EXPECT_EQ(GetSkillDef("disrupt_util_2")->DebuffDurationMult, 1.3);
  EXPECT_EQ(GetSkillDef("disrupt_util_3")->ShieldDisruptMult, 3);
  EXPECT_EQ(GetSkillDef("prism_dmg_4")->PrismSplitCount, 2);
  EXPECT_EQ(GetSkillDef("prism_dmg_4")->PrismSplitDamageMult, 0.55);
  EXPECT_EQ(GetSkillDef("prism_util_3")->PrismShieldDamageMult, 2);
  EXPECT_EQ(GetSkillDef("prism_spd_2")->PrismSpeedBoost, 0.25);
  EXPECT_EQ(GetSkillDef("tempo_spd_2")->PulseBeatsOverride, 2);
  EXPECT_EQ(GetSkillDef("tempo_dmg_3")->PulseUltChargeBonus, 0.08);
  EXPECT_EQ(GetSkillDef("drone_util_3")->DroneMarkDmgMult, 1.1);
  EXPECT_EQ(GetSkillDef("drone_util_3")->DroneMarkDuration, 2);
  EXPECT_EQ(GetSkillDef("drone_spd_4")->ModeRangeMult, 0.7);
  EXPECT_EQ(GetSkillDef("sentinel_util_1")->SentinelArcBonus, 0.26);
  EXPECT_EQ(GetSkillDef("sentinel_dmg_2")->SentinelDamageRamp, 0.15);
  EXPECT_TRUE(GetSkillDef("sentinel_util_3")->SentinelShatterBurst);
  EXPECT_EQ(GetSkillDef("sentinel_dmg_4")->SentinelKnockback, 80);
  EXPECT_EQ(GetSkillDef("sentinel_spd_3")->RangeMult, 1.1);

  EXPECT_EQ(GetSkillDef("drone_spd_4")->Description,
            "Toggle: 2x attack speed, -30% range. Aggressive short-range swarm.");
  EXPECT_EQ(GetSkillDef("missile_ult")->Description, "Ultimate: 2x Range & 2x Fire Rate for 6s");
}

TEST_F(SkillTreesTest, ModesSitAtTierFourAndTwoNamesAreShared) {
  std::map<std::string, int> modeNames;
  int tierFour = 0, modes = 0, emptyModes = 0, stats = 0;
  for (const TreeRow& row : kTrees) {
    for (const SkillDef* node : GetTowerSkills(row.tower)) {
      EXPECT_EQ(node->Type == SkillTypeMode, node->IsAlternateMode) << node->ID;
      EXPECT_FALSE(node->Name.empty()) << node->ID;
      EXPECT_FALSE(node->Description.empty()) << node->ID;
      if (node->Type == SkillTypeStat) ++stats;
      if (node->Tier == 4) ++tierFour;
      if (!node->IsAlternateMode) continue;
      EXPECT_EQ(node->Tier, 4) << node->ID;
      ++modes;
      ++modeNames[node->ModeID];
      SkillDef blank = *node;
      blank.ID = blank.TowerID = blank.Path = blank.Name = blank.Description = blank.ModeID = "";
      blank.Tier = blank.Cost = blank.Type = 0;
      blank.IsAlternateMode = false;
      if (blank == SkillDef{}) ++emptyModes;
    }
  }
  EXPECT_EQ(tierFour, 48);
  EXPECT_EQ(modes, 46);
  EXPECT_EQ(modeNames.size(), 44u);
  EXPECT_EQ(modeNames["spray"], 2);
  EXPECT_EQ(modeNames["overclock"], 2);
  EXPECT_EQ(emptyModes, 15);
  EXPECT_EQ(stats, 112);
  EXPECT_FALSE(GetSkillDef("pulse_dmg_4")->IsAlternateMode);
  EXPECT_FALSE(GetSkillDef("missile_util_4")->IsAlternateMode);
}

TEST_F(SkillTreesTest, PathsKeepTheirCharacter) {
  int damageFirst = 0, rangeFirst = 0, rateFirst = 0, rateSecond = 0;
  for (const TreeRow& row : kTrees) {
    SkillTree tree = GetTowerSkills(row.tower);
    damageFirst += FindSkillNode(tree, "damage", 1)->DamageMult > 0;
    rangeFirst += FindSkillNode(tree, "utility", 1)->RangeMult > 0;
    rateFirst += FindSkillNode(tree, "speed", 1)->FireRateMult > 0;
    rateSecond += FindSkillNode(tree, "speed", 2)->FireRateMult > 0;
  }
  EXPECT_EQ(damageFirst, 12);
  EXPECT_EQ(rangeFirst, 13);
  EXPECT_EQ(rateFirst, 13);
  EXPECT_EQ(rateSecond, 11);
}

TEST_F(SkillTreesTest, StatNodesStateTheirValues) {
  EXPECT_EQ(GetSkillDef("pulse_dmg_1")->Description, "+15% damage");
  EXPECT_EQ(GetSkillDef("rapid_dmg_3")->Description, "+35% damage, shreds 2.0 armor/hit");
  EXPECT_EQ(GetSkillDef("missile_dmg_2")->Description, "+30% damage, ignores 30% armor");
  EXPECT_EQ(GetSkillDef("gravity_dmg_2")->Description, "+40px pushback distance");
  EXPECT_EQ(GetSkillDef("sentinel_util_1")->Description, "+15 degree arc width");
  EXPECT_EQ(GetSkillDef("tempo_spd_1")->Description, "Pulse every 3 beats (was 4)");
  EXPECT_EQ(GetSkillDef("nexus_dmg_1")->Description, "+5% aura damage buff (total +15%)");
  EXPECT_EQ(GetSkillDef("nexus_dmg_2")->Description, "+5% aura damage buff (total +20%)");
  EXPECT_EQ(GetSkillDef("drone_dmg_1")->Description, "+20% drone damage");
}

}  // namespace
}  // namespace lq::data
