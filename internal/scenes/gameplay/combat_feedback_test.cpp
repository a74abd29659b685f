// What hits show: each blast, poison hit, critical hit and shot leaves its
// marks through the encounter's feedback, and nothing without one.
#include "internal/scenes/gameplay/combat_feedback.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "internal/data/enemies.h"
#include "internal/data/init_test_env.h"
#include "internal/scenes/gameplay/combat.h"
#include "internal/scenes/gameplay/effects.h"
#include "internal/scenes/gameplay/tower.h"

namespace lq::gameplay {
namespace {

constexpr double kDt = 1.0 / 60;

struct feedbackLog final : CombatFeedback {
  std::vector<std::string> events;
  void spawnImpactEffect(double x, double y, double radius, data::RGBA, std::int64_t type, double duration) override {
    events.push_back("impact " + std::to_string(type) + " r" + std::to_string(static_cast<int>(radius)) + " " +
                     std::to_string(static_cast<int>(duration * 100)) + " at " + std::to_string(static_cast<int>(x)) +
                     "," + std::to_string(static_cast<int>(y)));
  }
  void spawnSplashRing(double, double, double radius, data::RGBA) override {
    events.push_back("ring r" + std::to_string(static_cast<int>(radius)));
  }
  void spawnParticleBurst(double, double, data::RGBA, std::int64_t count) override {
    events.push_back("burst " + std::to_string(count));
  }
  void spawnMuzzleEffect(const Tower& t) override { events.push_back("muzzle " + std::string(t.Def->ID)); }
};

class CombatFeedbackTest : public data::InitializedCatalogueTest {};

// One enemy on an open field and a shot about to strike it.
class field {
 public:
  explicit field(feedbackLog* log) : grid(spatial::NewSpatialGridWithCapacity(1920, 1080, 64, 64)) {
    grid.FreezeCapacity();
    combat.world.enemies = &enemies;
    combat.world.enemyGrid = &grid;
    combat.world.simRNG = &rng;
    combat.world.feedback = log;
    combat.prepareCapacity({.towers = 4, .towerGenerations = 4, .projectiles = 0, .enemies = 8}, 1);
    combat.armCapacityFreeze();
    Enemy& e = store.emplace_back();
    e.Def = data::GetEnemy("basic");
    e.Pos = {500, 540};
    e.Health = e.MaxHealth = 1000;
    e.SpeedMult = 1;
    e.Generation = NextEnemyGeneration();
    enemies.push_back(&e);
    grid.InsertPrepared(500, 540);
  }
  ~field() { combat.releaseAll(); }

  Projectile* shoot(std::string_view tower) {
    EXPECT_TRUE(combat.admitProjectileGroup(1, 1));
    Projectile* p = takeProjectile();
    p->TowerDef = data::GetTower(tower);
    p->Pos = {495, 540};
    p->Vel = {60, 0};
    p->Speed = 60;
    p->Damage = 10;
    combat.projectiles.push_back(p);
    return p;
  }

  std::deque<Enemy> store;
  std::vector<Enemy*> enemies;
  spatial::SpatialGrid grid;
  data::SimRNG rng{7};
  Combat combat;
};

TEST_F(CombatFeedbackTest, HitsLeaveTheirMarksByKindAndQuality) {
  struct row {
    std::string_view tower;
    double splash;
    std::int64_t quality;
    bool crit;
    std::vector<std::string> want;
  };
  const row rows[] = {
      {"splash", 60, 0, false, {"ring r60", "impact 0 r60 35 at 500,540"}},
      {"splash", 60, 1, false, {"ring r60", "impact 0 r60 35 at 500,540"}},
      {"splash", 60, 2, false, {"ring r60"}},
      {"poison", 0, 0, false, {"impact 1 r18 50 at 500,540"}},
      {"poison", 0, 2, false, {}},
      {"pulse", 0, 0, false, {}},
      {"pulse", 0, 3, true, {"burst 8"}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(std::string(r.tower) + " quality " + std::to_string(r.quality));
    feedbackLog log;
    field f(&log);
    f.combat.world.qualityLevel = r.quality;
    Projectile* p = f.shoot(r.tower);
    p->SplashRadius = r.splash;
    if (r.crit) {
      p->CritChance = 1;
      p->CritMultiplier = 2;
    }
    f.combat.updateProjectiles(kDt);
    EXPECT_EQ(log.events, r.want);
  }
}

TEST_F(CombatFeedbackTest, AHitWithoutFeedbackShowsNothingAndStillCounts) {
  field f(nullptr);
  f.shoot("splash")->SplashRadius = 60;
  f.combat.updateProjectiles(kDt);
  EXPECT_LT(f.enemies[0]->Health, 1000);
}

// A tower that fires flashes at its muzzle; one that waits does not.
TEST_F(CombatFeedbackTest, AShotFlashesAtTheMuzzle) {
  feedbackLog log;
  field f(&log);
  std::int64_t currency = 0;
  Tower* t = f.combat.placeTowerCore(data::GetTower("rapid"), 0, 400, 540, currency);
  t->Target = f.enemies[0];
  t->TargetGeneration = f.enemies[0]->Generation;
  t->CoolDown = 0;
  f.combat.updateTowers(kDt);
  EXPECT_EQ(log.events, std::vector<std::string>{"muzzle rapid"});
  log.events.clear();
  f.combat.updateTowers(kDt);  // cooling down
  EXPECT_EQ(log.events, std::vector<std::string>{});
}

// An enemy's death burst by its kind and the quality level.
TEST_F(CombatFeedbackTest, BiggerEnemiesBurstIntoMoreParticles) {
  data::EnemyDef boss, spawner, basic;
  boss.IsBoss = true;
  spawner.ID = "spawner";
  basic.ID = "basic";
  struct row {
    const data::EnemyDef* def;
    std::int64_t quality, want;
  };
  for (const row r : {row{&boss, 0, 40}, row{&boss, 2, 26}, row{&boss, 4, 13}, row{&spawner, 0, 20},
                      row{&spawner, 3, 13}, row{&basic, 1, 12}, row{&basic, 2, 8}, row{&basic, 5, 4}}) {
    EXPECT_EQ(enemyDeathBurstCount(*r.def, r.quality), r.want) << r.def->ID << " " << r.quality;
  }
}

}  // namespace
}  // namespace lq::gameplay
