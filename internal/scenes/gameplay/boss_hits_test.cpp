// Shots striking a boss through the encounter's own wiring: the boss stage
// (weakness, resistance, slam, shields) runs before the enemy's armour, and a
// hit its shield stops takes nothing at all.
#include <cmath>

#include "base/detmath.h"
#include "internal/scenes/gameplay/projectile_pool.h"
#include "internal/scenes/gameplay/scene_test_util.h"

namespace lq::gameplay::testing {
namespace {

class BossHits : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    def = *data::GetEnemy("basic");
    def.IsBoss = true;
    def.BossWeakness.WeakToTowers = {"sniper"};
    def.BossWeakness.WeakDamageMult = 2;
    def.BossWeakness.DamageResistance = 0.25;
    boss = Spawn("basic", 500);
    boss->Def = &def;
    boss->Pos = {500, 500};
    boss->Health = boss->MaxHealth = 10000;
    boss->Armor = 50;
    scene->rebuildSpatialGrid();
  }
  // A shot of 100 from the tower type, 10 units from the boss in the
  // direction `angle` and flying straight at it, a blast when `splash` is
  // above 0: what the boss loses.
  double Shoot(std::string_view tower, double angle, double splash = 0) {
    EXPECT_TRUE(scene->combat.admitProjectileGroup(1, 0));
    Projectile* p = takeProjectile();
    p->TowerDef = data::GetTower(tower);
    const geom::Vec2 dir{base::detmath::Cos(angle), base::detmath::Sin(angle)};
    p->Pos = boss->Pos.Add(dir.Scale(10));
    p->Vel = dir.Scale(-60);
    p->Speed = 60;
    p->Damage = 100;
    p->SplashRadius = splash;
    scene->combat.projectiles.push_back(p);
    const double before = boss->Health;
    scene->updateProjectiles(1.0 / 60);
    EXPECT_TRUE(scene->combat.projectiles.empty()) << "the shot did not strike";
    return before - boss->Health;
  }
  data::EnemyDef def;
  Enemy* boss = nullptr;
};

TEST_F(BossHits, AWeakSpotIgnoresArmourAndEveryFactorMultiplies) {
  boss->BossSlamCharging = true;
  EXPECT_DOUBLE_EQ(Shoot("sniper", 0), 300);  // 100 × 2 × 0.75 × 2, armour pierced
  EXPECT_DOUBLE_EQ(Shoot("pulse", 0), 100);   // 100 × 0.75 × 2 − 50 armour
}

TEST_F(BossHits, AShieldedBossTakesNothingFromTheHitsItStops) {
  struct Case {
    data::BossShieldType shield;
    bool up;
    double facing, from, lost;
  };
  const Case cases[] = {
      {data::BossShieldType::Timed, true, 0, 0, 0},
      {data::BossShieldType::Timed, false, 0, 0, 150},
      {data::BossShieldType::Frontal, false, 6.2, 0.05, 0},             // wraps round to 0.13 from the facing
      {data::BossShieldType::Frontal, false, 0, std::acos(-1.0), 150},  // from behind
  };
  for (const Case& c : cases) {
    def.BossWeakness.ShieldType = c.shield;
    boss->BossShieldActive = c.up;
    boss->BossShieldAngle = c.facing;
    for (const double splash : {0.0, 40.0}) {
      EXPECT_DOUBLE_EQ(Shoot("sniper", c.from, splash), c.lost)
          << "facing " << c.facing << " from " << c.from << ", splash " << splash;
    }
  }
}

TEST_F(BossHits, AnInvulnerableBossTakesNothing) {
  boss->Invulnerable = true;
  EXPECT_DOUBLE_EQ(Shoot("pulse", 0), 0);
}

}  // namespace
}  // namespace lq::gameplay::testing
