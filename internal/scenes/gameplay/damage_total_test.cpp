// The encounter's damage total: every hit that counts adds what it dealt,
// the side blasts of a hit add nothing, and combat without a total keeps
// nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <string>
#include <vector>

#include "internal/data/enemies.h"
#include "internal/data/init_test_env.h"
#include "internal/scenes/gameplay/combat.h"
#include "internal/scenes/gameplay/tower.h"

namespace lq::gameplay {
namespace {

constexpr double kDt = 1.0 / 60;

class DamageTotalTest : public data::InitializedCatalogueTest {};

// Enemies on an open field and a shot about to strike the first.
class field {
 public:
  explicit field(std::vector<geom::Vec2> at) : grid(spatial::NewSpatialGridWithCapacity(1920, 1080, 64, 64)) {
    grid.FreezeCapacity();
    combat.world.enemies = &enemies;
    combat.world.enemyGrid = &grid;
    combat.world.simRNG = &rng;
    combat.world.damageDealt = &total;
    combat.prepareCapacity({.towers = 4, .towerGenerations = 4, .projectiles = 0, .enemies = 8}, 1);
    combat.armCapacityFreeze();
    for (geom::Vec2 p : at) {
      Enemy& e = store.emplace_back();
      e.Def = data::GetEnemy("basic");
      e.Pos = p;
      e.Health = e.MaxHealth = 1000;
      e.SpeedMult = 1;
      e.Generation = NextEnemyGeneration();
      enemies.push_back(&e);
      grid.InsertPrepared(p.X, p.Y);
    }
  }
  ~field() { combat.releaseAll(); }

  Projectile* shoot(std::string_view tower, double damage) {
    EXPECT_TRUE(combat.admitProjectileGroup(1, 1));
    Projectile* p = takeProjectile();
    p->TowerDef = data::GetTower(tower);
    p->Pos = {495, 540};
    p->Vel = {60, 0};
    p->Speed = 60;
    p->Damage = damage;
    combat.projectiles.push_back(p);
    return p;
  }
  // What the hits took, down to nothing: a hit counts the health it found.
  double healthRemoved() const {
    double sum = 0;
    for (const Enemy* e : enemies) sum += e->MaxHealth - std::max(0.0, e->Health);
    return sum;
  }

  std::deque<Enemy> store;
  std::vector<Enemy*> enemies;
  spatial::SpatialGrid grid;
  data::SimRNG rng{7};
  std::atomic<double> total{0};
  Combat combat;
};

TEST_F(DamageTotalTest, EveryCountedHitAddsWhatItDealt) {
  struct row {
    std::string what;
    std::string_view tower;
    double damage, splash;
    std::int64_t miniExplosions;
    std::vector<geom::Vec2> enemies;
    double uncounted;  // health removed that the total leaves out
  };
  const row rows[] = {
      {"a direct hit", "pulse", 40, 0, 0, {{500, 540}}, 0},
      {"a hit past the enemy's health", "pulse", 2500, 0, 0, {{500, 540}}, 0},
      {"a splash over two enemies", "splash", 30, 60, 0, {{500, 540}, {540, 540}}, 0},
      // The second enemy stands on the first mini explosion (0.6 of the
      // radius out): its quarter-damage blast is not totalled.
      {"a splash with mini explosions", "splash", 40, 60, 2, {{500, 540}, {536, 540}}, 10},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    field f(r.enemies);
    Projectile* p = f.shoot(r.tower, r.damage);
    p->SplashRadius = r.splash;
    p->PrismMiniExplosions = r.miniExplosions;
    f.combat.updateProjectiles(kDt);
    ASSERT_GT(f.healthRemoved(), 0);
    EXPECT_DOUBLE_EQ(f.total.load(), f.healthRemoved() - r.uncounted);
  }
}

TEST_F(DamageTotalTest, CombatWithoutATotalStillDealsItsDamage) {
  field f({{500, 540}});
  f.combat.world.damageDealt = nullptr;
  f.shoot("pulse", 40);
  f.combat.updateProjectiles(kDt);
  EXPECT_DOUBLE_EQ(f.healthRemoved(), 40);
  EXPECT_EQ(f.total.load(), 0);
}

}  // namespace
}  // namespace lq::gameplay
