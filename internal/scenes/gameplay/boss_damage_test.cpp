#include "internal/scenes/gameplay/boss_damage.h"

#include <gtest/gtest.h>

#include "internal/data/enemies.h"
#include "internal/data/init.h"
#include "internal/scenes/gameplay/enemy.h"

namespace lq::gameplay {
namespace {

class BossDamage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { data::Init(); }
  void SetUp() override {
    def.IsBoss = true;
    def.BossWeakness.WeakToTowers = {"tesla", "sniper"};
    def.BossWeakness.WeakDamageMult = 2;
    boss.Def = &def;
    boss.Pos = {500, 500};
  }
  std::pair<double, double> Hit(std::string_view tower, double fromX = 600, double fromY = 500) {
    return CalculateBossDamage(&boss, tower, 100, fromX, fromY);
  }
  data::EnemyDef def;
  Enemy boss;
};

TEST_F(BossDamage, WeaknessResistanceAndSlamMultiply) {
  def.BossWeakness.DamageResistance = 0.25;
  boss.BossSlamCharging = true;
  const auto [damage, pierce] = Hit("sniper");
  EXPECT_DOUBLE_EQ(damage, 300);  // × 2 × 0.75 × 2
  EXPECT_EQ(pierce, 1);
  const auto [plain, noPierce] = Hit("pulse");
  EXPECT_DOUBLE_EQ(plain, 150);
  EXPECT_EQ(noPierce, 0);
}

TEST_F(BossDamage, NonBossesAndInvulnerableBosses) {
  def.IsBoss = false;
  EXPECT_EQ(Hit("tesla"), std::make_pair(100.0, 0.0)) << "a listed weakness means nothing off a boss";
  def.IsBoss = true;
  boss.Invulnerable = true;
  EXPECT_EQ(Hit("tesla"), std::make_pair(0.0, 0.0));
  EXPECT_EQ(CalculateBossDamage(nullptr, "tesla", 100, 0, 0), std::make_pair(100.0, 0.0));
}

TEST_F(BossDamage, ShieldsBlockBeforeAnyWeakness) {
  def.BossWeakness.ShieldType = data::BossShieldType::Timed;
  boss.BossShieldActive = true;
  EXPECT_EQ(Hit("tesla").first, 0);
  boss.BossShieldActive = false;
  EXPECT_EQ(Hit("tesla").first, 200);

  def.BossWeakness.ShieldType = data::BossShieldType::Frontal;
  boss.BossShieldActive = true;  // ignored by the directional shield
  struct Case {
    double facing, fromX, fromY;
    bool blocked;
  };
  const Case cases[] = {
      {0, 600, 500, true},    // straight on
      {0, 500, 600, false},   // a quarter turn off passes
      {0, 400, 500, false},   // from behind
      {6.2, 500 + 100 * 0.99875, 500 + 100 * 0.04998, true},  // source at 0.05 rad: wraps to 0.13
  };
  for (const Case& c : cases) {
    boss.BossShieldAngle = c.facing;
    EXPECT_EQ(Hit("tesla", c.fromX, c.fromY).first == 0, c.blocked)
        << "facing " << c.facing << " from (" << c.fromX << ", " << c.fromY << ")";
  }
}

TEST(SkillBonuses, FoldSkillsAndTheActiveModesFactors) {
  data::Init();
  EXPECT_EQ(calculateSkillBonuses({}, ""), (skillBonuses{1, 1, 1}));
  const std::vector<data::SkillID> skills = {"rapid_dmg_1", "rapid_dmg_4", "rapid_util_1", "nope"};
  const skillBonuses standard = calculateSkillBonuses(skills, "");
  EXPECT_DOUBLE_EQ(standard.damageMult, 1.2);
  EXPECT_DOUBLE_EQ(standard.rangeMult, 1.15);
  EXPECT_DOUBLE_EQ(standard.fireRateMult, 1);
  const skillBonuses heavy = calculateSkillBonuses(skills, "heavy");
  EXPECT_DOUBLE_EQ(heavy.damageMult, 1.2 * 2);
  EXPECT_DOUBLE_EQ(heavy.fireRateMult, 0.6);
}

}  // namespace
}  // namespace lq::gameplay
