// The Overture hero: momentum, formation and launch, contact and chains,
// nearby kills, and the storage its orbitals come from.
#include <gtest/gtest.h>

#include "internal/scenes/gameplay/hero_overture.h"
#include "internal/scenes/gameplay/hero_test_util.h"
#include "internal/scenes/gameplay/projectile_pool.h"

namespace lq::gameplay {
namespace {

constexpr geom::Vec2 kHeroAt{500, 100};

class OvertureTest : public testing::SceneTest {
protected:
  void SetUp() override {
    SceneTest::SetUp();
    scene->dailyMods = data::NeutralModifier();
    scene->connectCombatWorld();
    hero = scene->placeTowerCore(data::GetTower("hero_overture"), kHeroAt.X,
                                 kHeroAt.Y, 0);
    ASSERT_NE(hero, nullptr);
  }
  void TearDown() override {
    for (OrbitalProjectile *o : loose)
      releaseOrbital(o);
    loose.clear();
    scene->combat.releaseAll();
  }

  // A launched orbital at p, not in any hero's list.
  OrbitalProjectile *Launched(geom::Vec2 p, double damage,
                              std::int64_t chains) {
    OrbitalProjectile *o = takeOrbitalRecord();
    o->Launched = true;
    o->Pos = p;
    o->Damage = damage;
    o->Speed = 600;
    o->ChainCount = chains;
    o->HitEnemies = takeHitSet();
    loose.push_back(o);
    return o;
  }
  Enemy *At(std::string_view kind, geom::Vec2 p, double health) {
    Enemy *e = Spawn(kind, p.X);
    e->Pos = p;
    e->Health = e->MaxHealth = health;
    return e;
  }
  std::int64_t Launches() const {
    std::int64_t n = 0;
    for (const OrbitalProjectile *o : hero->HeroOrbitProjectiles)
      n += o->Launched;
    return n;
  }
  std::int64_t Refusals() const {
    return scene->combat.admission.projCapFizzlesFrame;
  }

  Tower *hero = nullptr;
  std::vector<OrbitalProjectile *> loose;
};

TEST_F(OvertureTest, MomentumDrainsTowardTheFloorOfItsLevel) {
  struct Case {
    std::int64_t level;
    bool enemyPresent;
    double start, afterOneSecond;
  };
  for (const Case &c : {Case{1, false, 40, 35}, Case{1, true, 40, 39},
                        Case{5, true, 40, 39.5}, Case{15, false, 22, 20},
                        Case{15, true, 20, 20}, Case{1, false, 3, 0}}) {
    SetUp();
    if (c.enemyPresent)
      At("basic", {1500, 900}, 100); // far out of range
    scene->rebuildSpatialGrid();
    hero->HeroLevel = c.level;
    hero->HeroMomentum = c.start;
    scene->updateHeroOverture(hero, 1.0);
    EXPECT_DOUBLE_EQ(hero->HeroMomentum, c.afterOneSecond)
        << "level " << c.level << " from " << c.start;
    TearDown();
  }
}

TEST_F(OvertureTest, SlotsFillOnePerCooldownAndOnlyOneLaunchesPerTick) {
  scene->rebuildSpatialGrid();
  for (int i = 0; i < 6; ++i) {
    hero->CoolDown = 0;
    scene->updateHeroOverture(hero, 1.0 / 60);
  }
  ASSERT_EQ(hero->HeroOrbitProjectiles.size(), 4u); // four slots below level 5
  EXPECT_GT(hero->CoolDown, 0); // restarted with every slot taken
  for (double x : {540.0, 560.0, 580.0})
    At("tank", {x, 100}, 1e6);
  scene->rebuildSpatialGrid();
  scene->updateHeroOverture(hero, 1.0 / 60);
  EXPECT_EQ(Launches(), 1);
  EXPECT_EQ(hero->HeroLaunchCount, 1);
  scene->updateHeroOverture(hero, 1.0 / 60);
  EXPECT_EQ(hero->HeroLaunchCount, 2);
}

TEST_F(OvertureTest, ContactsLoseArmourDownToOneThenTakeVulnerability) {
  struct Case {
    double armour, vulnerability, hit, lost;
  };
  for (const Case &c :
       {Case{10, 0, 8, 1}, Case{10, 1.5, 8, 1.5}, Case{0, 0, 8, 8},
        Case{3, 2, 8, 10}, Case{0, 1, 8, 8}}) {
    SetUp();
    Enemy *e = At("tank", {900, 100}, 1000);
    e->Armor = c.armour;
    e->VulnerabilityMult = c.vulnerability;
    scene->rebuildSpatialGrid();
    OrbitalProjectile *o = Launched({900, 100}, c.hit, 0);
    EXPECT_FALSE(scene->applyOrbitalHit(hero, o, e));
    EXPECT_DOUBLE_EQ(1000 - e->Health, c.lost)
        << "armour " << c.armour << " vulnerability " << c.vulnerability;
    TearDown();
  }
}

// The kill's 10 momentum widens the reach from 150 to 160 before the chain
// looks for its next enemy.
TEST_F(OvertureTest, AKillChainsAtSeventyPercentToTheNearestUnhitEnemyInReach) {
  struct Case {
    double health; // of the enemy struck
    double nextAt; // distance of the nearest other enemy
    bool chains;
  };
  for (const Case &c : {Case{50, 155, true}, Case{1000, 155, false},
                        Case{50, 159.9, true}, Case{50, 160, false}}) {
    SetUp();
    const geom::Vec2 p{900, 300};
    Enemy *struck = At("basic", p, c.health);
    Enemy *next = At("basic", {p.X + c.nextAt, p.Y}, 1000);
    At("basic", {p.X + 200, p.Y}, 1000);
    scene->rebuildSpatialGrid();
    OrbitalProjectile *o = Launched(p, 100, 2);
    EXPECT_EQ(scene->applyOrbitalHit(hero, o, struck), c.chains)
        << c.health << " / " << c.nextAt;
    if (c.chains) {
      EXPECT_EQ(o->Target, next);
      EXPECT_EQ(o->TargetGen, next->Generation);
      EXPECT_DOUBLE_EQ(o->Damage, 70);
      EXPECT_EQ(o->ChainCount, 1);
      EXPECT_DOUBLE_EQ(o->Angle, 0);
    }
    TearDown();
  }
}

TEST_F(OvertureTest, AnOrbitalKillIsCreditedOnceAndFeedsMomentum) {
  Enemy *e = At("basic", {900, 300}, 5);
  scene->rebuildSpatialGrid();
  hero->HeroMomentum = 95;
  OrbitalProjectile *o = Launched({900, 300}, 100, 0);
  EXPECT_FALSE(scene->applyOrbitalHit(hero, o, e));
  EXPECT_TRUE(e->Dead);
  EXPECT_TRUE(e->OvertureKillCredit);
  EXPECT_DOUBLE_EQ(hero->HeroMomentum, 100);
  // The death settles the kill: one enemy, one kill, however it died.
  scene->handleDeadEnemy(e);
  std::erase(scene->enemies, e);  // as the enemy pass drops it: the pool has it back
  EXPECT_EQ(scene->enemiesKilled, 1);
  EXPECT_EQ(hero->TotalKills, 1);
  EXPECT_EQ(hero->HeroKills, 1);
  EXPECT_EQ(hero->HeroXPEarned,
            1 + 2); // a point per 100 damage dealt, two for the kill
}

TEST_F(OvertureTest, KillsNearbyFeedMomentumUnlessAnOrbitalOrTheHeroTookThem) {
  Tower *other = scene->placeTowerCore(data::GetTower("pulse"), 700, 300, 0);
  struct Case {
    bool orbitalCredit;
    bool heroKilled;
    std::int64_t level;
    double distance, gained;
  };
  for (const Case &c :
       {Case{true, false, 1, 100, 0}, Case{false, false, 1, 100, 3},
        Case{false, false, 10, 100, 5}, Case{false, false, 1, 250, 3},
        Case{false, false, 1, 250.5, 0}, Case{false, true, 1, 100, 0}}) {
    Enemy dead;
    dead.Pos = {kHeroAt.X + c.distance, kHeroAt.Y};
    dead.OvertureKillCredit = c.orbitalCredit;
    hero->HeroLevel = c.level;
    hero->HeroMomentum = 0;
    scene->overtureOnNearbyKill(c.heroKilled ? hero : other, dead);
    EXPECT_DOUBLE_EQ(hero->HeroMomentum, c.gained) << c.distance;
  }
}

TEST_F(OvertureTest, AdmissionOfNothingPassesEvenWithoutATower) {
  struct Case {
    bool tower;
    std::int64_t n, k;
    bool admitted;
  };
  for (const Case &c : {Case{false, 0, 0, true}, Case{false, 1, 0, false},
                        Case{true, -1, 0, false}, Case{true, 0, -1, false},
                        Case{true, 1, 1, true}}) {
    const std::int64_t before = Refusals();
    EXPECT_EQ(scene->admitOrbitalGroup(c.tower ? hero : nullptr, c.n, c.k),
              c.admitted)
        << c.n << "," << c.k;
    EXPECT_EQ(Refusals() - before, c.admitted ? 0 : 1);
  }
}

TEST_F(OvertureTest, FrozenWithoutAListTheHeroDoesNothingAndEachTickIsCounted) {
  // Empty the buffer pool into scratch towers, then freeze.
  std::vector<Tower> scratch(4);
  for (Tower &s : scratch) {
    if (overtureOrbitalBufferPoolSize() == 0)
      break;
    ASSERT_TRUE(scene->ensureOvertureOrbitalBuffer(&s));
  }
  ASSERT_EQ(overtureOrbitalBufferPoolSize(), 0u);
  returnOvertureOrbitalBuffer(hero);
  At("basic", {550, 100}, 100);
  scene->rebuildSpatialGrid();
  scene->capacityFrozen = true;
  const std::int64_t before = Refusals();
  for (int i = 0; i < 3; ++i) {
    hero->CoolDown = 0;
    scene->updateHeroOverture(hero, 1.0 / 60);
  }
  EXPECT_EQ(Refusals() - before, 3);
  EXPECT_EQ(hero->HeroOrbitProjectiles.capacity(), 0u);
  EXPECT_EQ(hero->HeroLaunchCount, 0);
  scene->capacityFrozen = false;
  for (Tower &s : scratch)
    returnOvertureOrbitalBuffer(&s);
}

TEST_F(OvertureTest, ListsTakeThePlansSizeOrThirtyTwo) {
  struct Case {
    std::int64_t planned, size;
  };
  for (const Case &c : {Case{0, 32}, Case{-3, 32}, Case{48, 48}}) {
    returnOvertureOrbitalBuffer(hero);
    scene->capacityPlan.OrbitalProjectiles = c.planned;
    EXPECT_EQ(scene->overtureOrbitalListSize(), c.size);
    ASSERT_TRUE(scene->ensureOvertureOrbitalBuffer(hero));
    EXPECT_GE(hero->HeroOrbitProjectiles.capacity(),
              static_cast<std::size_t>(c.size));
  }
}

TEST_F(OvertureTest, ReturningTwoListsInARowKeepsOnlyTheFirst) {
  prepareOvertureOrbitalBufferPool(32);
  Tower a, b;
  a.HeroOrbitProjectiles.reserve(32);
  b.HeroOrbitProjectiles.reserve(64);
  while (overtureOrbitalBufferPoolSize() > 0) {
    Tower s;
    ASSERT_TRUE(scene->ensureOvertureOrbitalBuffer(&s));
  }
  returnOvertureOrbitalBuffer(&a);
  returnOvertureOrbitalBuffer(&b);
  EXPECT_EQ(overtureOrbitalBufferPoolSize(), 1u);
  EXPECT_EQ(a.HeroOrbitProjectiles.capacity(), 0u);
  EXPECT_EQ(b.HeroOrbitProjectiles.capacity(), 0u);
  Tower c;
  ASSERT_TRUE(scene->ensureOvertureOrbitalBuffer(&c));
  EXPECT_EQ(c.HeroOrbitProjectiles.capacity(), 32u); // the first one back
  returnOvertureOrbitalBuffer(&c);
}

} // namespace
} // namespace lq::gameplay
