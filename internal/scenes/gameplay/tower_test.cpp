#include "internal/scenes/gameplay/tower.h"

#include <gtest/gtest.h>

#include <cstring>

#include "internal/data/init_test_env.h"
#include "internal/data/modifiers.h"

namespace lq::gameplay {
namespace {

class TowerTest : public data::InitializedCatalogueTest {
 protected:
  Tower Make(const data::TowerDef* def) {
    Tower t;
    initializeTowerWithMods(&t, def, {100, 200}, data::NeutralModifier());
    return t;
  }
};

// A sniper whose definition deals 100 and whose multipliers make 1000.
data::TowerDef HundredDamageSniper() {
  data::TowerDef def = *data::GetTower("sniper");
  def.Damage = 100;
  return def;
}

TEST_F(TowerTest, DamageAboveTheSoftCapKeepsHalfOfTheExcess) {
  const data::TowerDef def = HundredDamageSniper();
  struct Case {
    bool endless;
    std::int64_t wave;
    bool ultimate;
    double want;
  };
  for (const Case& c : {Case{false, 0, false, 900}, Case{true, 10, false, 940},
                        Case{true, 0, false, 900}, Case{false, 0, true, 10000}}) {
    Tower t = Make(&def);
    t.DamageMult = 10;
    t.IsEndlessMode = c.endless;
    t.EndlessWaveNum = c.wave;
    t.UltActive = c.ultimate;
    t.recalculateStats();
    EXPECT_DOUBLE_EQ(t.Damage, c.want) << c.endless << " wave " << c.wave << " ult " << c.ultimate;
  }
}

TEST_F(TowerTest, RecalculatingTwiceGivesTheSameStats) {
  for (std::string_view id : {"sniper", "sentinel", "pulse", "missile"}) {
    Tower t = Make(data::GetTower(id));
    t.Level = 2;
    t.SynergySentinelArcAdd = 0.3;
    t.SynergySentinelPinExt = 0.5;
    t.SynergyDamageMult = 1.2;
    t.recalculateStats();
    const Tower once = t;
    t.recalculateStats();
    EXPECT_EQ(t.Damage, once.Damage) << id;
    EXPECT_EQ(t.Range, once.Range) << id;
    EXPECT_EQ(t.RangeSq, once.RangeSq) << id;
    EXPECT_EQ(t.FireRate, once.FireRate) << id;
    EXPECT_EQ(t.SentinelArcWidth, once.SentinelArcWidth) << id;
    EXPECT_EQ(t.SentinelPinDuration, once.SentinelPinDuration) << id;
  }
  Tower s = Make(data::GetTower("sentinel"));
  s.SynergySentinelArcAdd = 0.3;
  s.recalculateStats();
  s.recalculateStats();
  EXPECT_DOUBLE_EQ(s.SentinelArcWidth, 0.82);
}

TEST_F(TowerTest, UpgradeFactorsFollowTheWrittenProductOrder) {
  const data::TowerDef* def = data::GetTower("sniper");
  Tower t = Make(def);
  t.Upgrade();
  t.Upgrade();
  EXPECT_EQ(t.Level, 2);
  EXPECT_EQ(t.Damage, def->DamageUpgrade * def->DamageUpgrade * def->Damage);
  EXPECT_EQ(t.FireRate, def->FireRateUpgrade * def->FireRateUpgrade * def->FireRate);
  EXPECT_EQ(t.UpgradeScaleTimer, 0.3);
  t.Upgrade();
  t.Upgrade();
  EXPECT_EQ(t.Level, 3);
  EXPECT_EQ(t.UpgradeCost(), 0);
  EXPECT_FALSE(t.CanUpgrade());
}

TEST_F(TowerTest, OneAwardClimbsSeveralXPLevels) {
  Tower t = Make(data::GetTower("sniper"));
  t.AwardTowerXP(2000);
  EXPECT_EQ(t.XPLevel, 3);
  EXPECT_EQ(t.XPDamageMult, 1.25);
  EXPECT_EQ(t.XPRangeMult, 1.1);
  EXPECT_EQ(t.XPLevelUpTimer, 1.0);
  EXPECT_EQ(t.GetXPThreshold(), 4000);
}

TEST_F(TowerTest, EndlessPseudoLevelsGrowLogarithmically) {
  Tower t = Make(data::GetTower("sniper"));
  t.IsEndlessMode = true;
  t.AwardTowerXP(55000);
  EXPECT_EQ(t.XPLevel, 5);
  EXPECT_EQ(t.XPPseudoLevel, 2);
  EXPECT_EQ(t.XPEndlessBonusMult, 1.6591673732008658);
  EXPECT_EQ(t.GetXPThreshold(), 65000);
}

struct recordingAchievements : CombatAchievements {
  std::vector<std::string> ids;
  void Unlock(std::string_view id) override { ids.emplace_back(id); }
};

TEST_F(TowerTest, LevelThresholds) {
  EXPECT_EQ(xpForLevel(2, false), 400);
  EXPECT_EQ(xpForLevel(3, false), 1500);
  EXPECT_EQ(xpForLevel(5, true), 35000);
  EXPECT_EQ(xpForLevel(9, false), 10000);
  Tower t = Make(data::GetTower("sniper"));
  EXPECT_EQ(t.GetXPThreshold(), 400);
  t.IsEndlessMode = true;
  EXPECT_EQ(t.GetXPThreshold(), 1500);
}

TEST_F(TowerTest, XPAwardsRespectTheirLimits) {
  Tower t = Make(data::GetTower("sniper"));
  recordingAchievements sink;
  t.XPLevelAchievements = &sink;
  t.AwardTowerXP(0);
  EXPECT_EQ(t.XP, 0);
  t.MasteryXPMult = 0.1;
  t.AwardTowerXP(3);  // 0.3 truncates to 0, but an award never vanishes
  EXPECT_EQ(t.XP, 1);
  t.MasteryXPMult = 1;
  t.AwardTowerXP(20000);
  EXPECT_EQ(t.XPLevel, 5);
  EXPECT_EQ(sink.ids, std::vector<std::string>{"overclocked"});
  t.AwardTowerXP(100);  // a campaign tower at the top level earns nothing more
  EXPECT_EQ(t.XP, 20001);

  Tower hero = Make(data::GetTower("sniper"));
  hero.IsHero = true;
  hero.AwardTowerXP(5000);
  EXPECT_EQ(hero.XP, 0);
}

TEST_F(TowerTest, AModeNodeFoldsOnlyForItsOwnMode) {
  Tower t = Make(data::GetTower("pulse"));
  const std::vector<data::SkillID> overclock = {"pulse_spd_4"};
  t.ApplySkills(overclock, TowerMode{16});  // the name means 42 now
  EXPECT_EQ(t.ActiveMode, TowerMode{0});
  EXPECT_EQ(t.ModeFireRateMult, 1);
  t.ApplySkills(overclock, TowerMode{42});
  EXPECT_EQ(t.ActiveMode, TowerMode{42});
  EXPECT_EQ(t.ModeFireRateMult, 2);
  EXPECT_EQ(t.ModeDamageMult, 0.85);

  Tower drone = Make(data::GetTower("drone"));
  const std::vector<data::SkillID> siphon = {"drone_util_4"};
  drone.ApplySkills(siphon, TowerMode{41});
  EXPECT_EQ(drone.ActiveMode, TowerMode{41});
  EXPECT_TRUE(drone.DroneSiphonMode);
  drone.ApplySkills(siphon, TowerMode{0});
  EXPECT_EQ(drone.ActiveMode, TowerMode{0});
  EXPECT_FALSE(drone.DroneSiphonMode);
}

TEST_F(TowerTest, SkillFoldingKeepsTheLargestCritAndResetsOnRefold) {
  Tower t = Make(data::GetTower("pulse"));
  const std::vector<data::SkillID> skills = {"pulse_util_3", "pulse_dmg_1", "pulse_dmg_2",
                                             "no_such_skill", "pulse_ult"};
  t.ApplySkills(skills, TowerMode{0});
  EXPECT_EQ(t.CritChance, 0.15);
  EXPECT_EQ(t.CritMultiplier, 2.0);
  EXPECT_TRUE(t.UltUnlocked);
  EXPECT_GT(t.SkillDamageMult, 1.0);
  t.ApplySkills({}, TowerMode{0});
  EXPECT_FALSE(t.UltUnlocked);
  EXPECT_EQ(t.SkillDamageMult, 1.0);
}

TEST_F(TowerTest, ClearingAmnesiaGivesBackTheLevel) {
  Tower t = Make(data::GetTower("sniper"));
  t.Level = 2;
  t.CorruptionEffect = kCorruptionAmnesia;
  t.CorruptAmnesiaLevel = 3;
  EXPECT_FALSE(t.CanUpgrade());
  t.ClearCorruption();
  EXPECT_EQ(t.Level, 3);
  EXPECT_FALSE(t.IsCorrupted());
  EXPECT_EQ(t.CorruptAmnesiaLevel, 0);
}

TEST_F(TowerTest, OverclockDormancyStopsFiring) {
  Tower t = Make(data::GetTower("sniper"));
  t.CorruptionEffect = kCorruptionOverclock;
  t.CorruptOverclockPhase = 1;
  t.recalculateStats();
  EXPECT_EQ(t.FireRate, 0);
}

TEST_F(TowerTest, EffectiveTargetMode) {
  Tower t = Make(data::GetTower("sniper"));
  EXPECT_EQ(t.EffectiveTargetMode(), t.Def->TargetMode);
  t.TargetingOverride = data::TargetMode::Nearest;
  EXPECT_EQ(t.EffectiveTargetMode(), data::TargetMode::Nearest);
  t.ActiveMode = TowerMode{39};
  EXPECT_EQ(t.EffectiveTargetMode(), data::TargetMode::Weakest);
}

TEST_F(TowerTest, PuzzleRulesFilterSkills) {
  const std::vector<data::SkillID> skills = {"pulse_dmg_1", "pulse_dmg_2", "pulse_ult"};
  std::map<data::TowerID, std::vector<data::SkillID>, std::less<>> allowed = {
      {"pulse", {"pulse_ult", "pulse_dmg_1"}}};
  EXPECT_EQ(filterSkillsForPuzzle({&allowed, 0}, "pulse", skills),
            (std::vector<data::SkillID>{"pulse_dmg_1", "pulse_ult"}));
  EXPECT_TRUE(filterSkillsForPuzzle({nullptr, 0}, "pulse", skills).empty());
  EXPECT_EQ(filterSkillsForPuzzle({nullptr, -1}, "pulse", skills), skills);
  EXPECT_EQ(filterSkillsForPuzzle({&allowed, 1}, "sniper", skills),
            (std::vector<data::SkillID>{"pulse_dmg_1"}));
}

}  // namespace
}  // namespace lq::gameplay
