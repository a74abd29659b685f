#include "internal/scenes/gameplay/combat.h"

#include <gtest/gtest.h>

#include <deque>
#include <numbers>
#include <set>

#include "base/testing/alloc_counter.h"
#include "internal/data/enemies.h"
#include "internal/data/init_test_env.h"
#include "internal/scenes/gameplay/combattest/armed_encounter.h"
#include "internal/scenes/gameplay/tower_logic.h"

namespace lq::gameplay {
namespace {

constexpr double kDt = 1.0 / 60;

// How many draws the source made since the copy was taken (up to 8; -1
// beyond).
int drawsSince(data::SimRNG before, const data::SimRNG& now) {
  for (int k = 0; k <= 8; ++k) {
    data::SimRNG a = before;
    data::SimRNG b = now;
    if (a.Int63() == b.Int63() && a.Int63() == b.Int63()) return k;
    before.Int63();
  }
  return -1;
}

// A handful of enemies and towers on an open field, capacity frozen.
class smallField {
 public:
  explicit smallField(std::int64_t workerSlots = 1) : grid(spatial::NewSpatialGridWithCapacity(1920, 1080, 64, 64)) {
    grid.FreezeCapacity();
    combat.world.enemies = &enemies;
    combat.world.enemyGrid = &grid;
    combat.world.simRNG = &rng;
    combat.prepareCapacity({.towers = 8, .towerGenerations = 8, .projectiles = 0, .enemies = 64}, workerSlots);
    combat.armCapacityFreeze();
    combat.startWorkers();
  }
  ~smallField() { combat.releaseAll(); }

  Enemy* addEnemy(geom::Vec2 pos, double health = 1000) {
    Enemy& e = store.emplace_back();
    e.Def = data::GetEnemy("basic");
    e.Pos = pos;
    e.Health = e.MaxHealth = health;
    e.SpeedMult = 1;
    e.Generation = NextEnemyGeneration();
    enemies.push_back(&e);
    rebuild();
    return &e;
  }
  void rebuild() {
    grid.Clear();
    for (const Enemy* e : enemies) grid.InsertPrepared(e->Pos.X, e->Pos.Y);
  }
  Projectile* addShot(const data::TowerDef* def, geom::Vec2 pos, geom::Vec2 vel) {
    EXPECT_TRUE(combat.admitProjectileGroup(1, 1));
    Projectile* p = takeProjectile();
    p->TowerDef = def;
    p->Pos = pos;
    p->Vel = vel;
    p->Speed = vel.Length();
    combat.projectiles.push_back(p);
    return p;
  }
  Tower* place(std::string_view id, geom::Vec2 pos) {
    std::int64_t currency = 0;
    return combat.placeTowerCore(data::GetTower(id), 0, pos.X, pos.Y, currency);
  }

  std::deque<Enemy> store;
  std::vector<Enemy*> enemies;
  spatial::SpatialGrid grid;
  data::SimRNG rng{7};
  const data::SimRNG start = rng;
  Combat combat;
};

class CombatTest : public data::InitializedCatalogueTest {};

TEST(StepPaths, ThePoolTakesOnlyLargeSteps) {
  EXPECT_TRUE(towerStepUsesPool(100, 2000, 4));
  EXPECT_FALSE(towerStepUsesPool(100, 1999, 4));
  EXPECT_FALSE(towerStepUsesPool(100, 2000, 1));
  EXPECT_FALSE(projectileStepUsesPool(999, 1000, 4));
  EXPECT_TRUE(projectileStepUsesPool(1000, 1000, 4));
}

TEST_F(CombatTest, HomingMissileSpeedFollowsItsThreePhases) {
  smallField f;
  data::TowerDef def = *data::GetTower("missile");
  def.ProjectileSpeed = 400;
  // A target far away keeps the missile steering for the whole flight.
  Enemy* target = f.addEnemy({1800, 540});
  Projectile* p = f.addShot(&def, {100, 540}, {400, 0});
  p->IsMissile = true;
  p->Homing = true;
  p->Target = target;
  p->TargetGeneration = target->Generation;
  std::vector<double> speeds;
  for (int tick = 1; tick <= 60; ++tick) {
    f.combat.updateProjectiles(kDt);
    ASSERT_EQ(f.combat.projectiles.size(), 1u) << tick;
    p->Pos = {100, 540};  // keep it clear of the target and the field's edge
    speeds.push_back(p->Speed);
  }
  EXPECT_LT(speeds[13], 330);
  EXPECT_NEAR(speeds[14], 320, 1e-9);  // after the 15th tick
  EXPECT_EQ(speeds[40], speeds[14]);   // held through the acquire phase
  EXPECT_LT(speeds[54], 520);
  EXPECT_EQ(speeds[55], 520);  // tick 56, clamped
  EXPECT_EQ(speeds[59], 520);
}

TEST_F(CombatTest, AMissileLivesFiveSecondsOfAccumulatedSteps) {
  smallField f;
  const data::TowerDef* def = data::GetTower("missile");
  Projectile* p = f.addShot(def, {960, 540}, {0, 0});
  p->IsMissile = true;
  for (int tick = 1; tick <= 300; ++tick) f.combat.updateProjectiles(kDt);
  EXPECT_EQ(f.combat.projectiles.size(), 1u);  // aged 5.0 s, still flying
  f.combat.updateProjectiles(kDt);
  EXPECT_TRUE(f.combat.projectiles.empty());  // tick 301
  EXPECT_EQ(drawsSince(f.start, f.rng), 0);  // not homing: no orphan draw
}

TEST_F(CombatTest, AFrozenGroupBeyondTheFreePlacesIsRefusedOnce) {
  smallField f;
  const data::TowerDef* def = data::GetTower("pulse");
  f.combat.admission.projectileAdmissionUsed = f.combat.admission.projectileAdmissionLimit - 2;
  const std::int64_t used = f.combat.admission.projectileAdmissionUsed;
  EXPECT_FALSE(f.combat.admitProjectileGroup(3, 0));
  EXPECT_EQ(f.combat.admission.projCapFizzlesFrame, 1);
  EXPECT_EQ(f.combat.admission.projectileAdmissionUsed, used);
  EXPECT_TRUE(f.combat.admitProjectileGroup(0, 0));
  EXPECT_TRUE(f.combat.admitProjectileGroup(2, 0));
  (void)def;
}

TEST(ProjectileAdmission, PlansOutsideTheRangeMeanFourThousand) {
  for (std::int64_t plan : {0, 5000, -3}) {
    ProjectileAdmission a;
    a.ensure({.planProjectiles = plan});
    EXPECT_EQ(a.projectileAdmissionLimit, 4000) << plan;
  }
  ProjectileAdmission a;
  a.ensure({.planProjectiles = 1200});
  EXPECT_EQ(a.projectileAdmissionLimit, 1200);
}

TEST_F(CombatTest, HalfRateFromDrainFiresOncePerSecond) {
  smallField f;
  Tower* t = f.place("pulse", {500, 540});
  ASSERT_NE(t, nullptr);
  t->FireRate = 2;
  t->DrainMult = 0.5;
  f.addEnemy({560, 540}, 1e12);
  std::vector<int> shotTicks;
  for (int tick = 1; tick <= 200; ++tick) {
    const std::int64_t before = f.combat.projectilesSpawnedThisFrame;
    f.combat.updateTowers(kDt);
    if (f.combat.projectilesSpawnedThisFrame > before) shotTicks.push_back(tick);
    // The shots are not the point here.
    for (Projectile* p : f.combat.projectiles) f.combat.releaseProjectile(p);
    f.combat.projectiles.clear();
  }
  ASSERT_GE(shotTicks.size(), 3u);
  EXPECT_EQ(shotTicks[1] - shotTicks[0], 60);
  EXPECT_EQ(shotTicks[2] - shotTicks[1], 60);
}

TEST_F(CombatTest, APierceTwoShotHitsThreeEnemiesOnThreeTicks) {
  smallField f;
  const data::TowerDef* def = data::GetTower("sniper");
  std::vector<Enemy*> line;
  for (int i = 0; i < 4; ++i) line.push_back(f.addEnemy({200 + 10.0 * i, 540}));
  Projectile* p = f.addShot(def, {190, 540}, {600, 0});
  p->Damage = 10;
  p->Pierce = 2;
  p->HitEnemies = takeHitSet();
  std::vector<int> hitTick(4, 0);
  for (int tick = 1; tick <= 10; ++tick) {
    std::vector<double> before;
    for (Enemy* e : line) before.push_back(e->Health);
    f.combat.updateProjectiles(kDt);
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i]->Health < before[i]) {
        EXPECT_EQ(hitTick[i], 0) << "enemy " << i << " hit twice";
        hitTick[i] = tick;
      }
    }
  }
  EXPECT_GT(hitTick[0], 0);
  EXPECT_GT(hitTick[1], hitTick[0]);
  EXPECT_GT(hitTick[2], hitTick[1]);
  EXPECT_EQ(hitTick[3], 0);
  EXPECT_TRUE(f.combat.projectiles.empty());
}

TEST_F(CombatTest, AShotStrikesOnlyEnemiesThatItMayHit) {
  struct Case {
    const char* name;
    void (*prepare)(Enemy& e, Tower& source, Projectile& p);
    bool struck;
  };
  const Case cases[] = {
      {"open", [](Enemy&, Tower&, Projectile&) {}, true},
      {"dead", [](Enemy& e, Tower&, Projectile&) { e.Dead = true; }, false},
      {"blinking", [](Enemy& e, Tower&, Projectile&) { e.Blinking = true; }, false},
      {"without definition", [](Enemy& e, Tower&, Projectile&) { e.Def = nullptr; }, false},
      {"phased", [](Enemy& e, Tower&, Projectile&) { e.Phased = true; }, false},
      {"phased, seen",
       [](Enemy& e, Tower& t, Projectile&) {
         e.Phased = true;
         t.CorruptionEffect = kCorruptionPhaseSight;
         t.CorruptionTimer = 1;
       },
       true},
      {"phased, sight run out",
       [](Enemy& e, Tower& t, Projectile&) {
         e.Phased = true;
         t.CorruptionEffect = kCorruptionPhaseSight;
       },
       false},
      {"already struck by this shot",
       [](Enemy& e, Tower&, Projectile& p) {
         p.HitEnemies = takeHitSet();
         p.HitEnemies->Add(&e);
       },
       false},
  };
  for (bool pooled : {false, true}) {
    for (const Case& c : cases) {
      smallField f;
      f.combat.forcePooledSteps(pooled);
      Tower* source = f.place("pulse", {300, 300});
      Enemy* e = f.addEnemy({500, 540});
      Projectile* p = f.addShot(data::GetTower("pulse"), {495, 540}, {60, 0});
      p->Damage = 10;
      p->SourceTower = source;
      c.prepare(*e, *source, *p);
      f.combat.updateProjectiles(kDt);
      EXPECT_EQ(e->Health < 1000, c.struck) << c.name << (pooled ? " (pooled)" : "");
    }
  }
}

// The first shot kills the enemy that both shots reached; the second, found
// touching it before anything was resolved, strikes the one behind instead.
TEST_F(CombatTest, AShotWhoseEnemyFellLooksAgain) {
  for (bool pooled : {false, true}) {
    smallField f;
    f.combat.forcePooledSteps(pooled);
    Enemy* front = f.addEnemy({500, 540}, 5);
    Enemy* behind = f.addEnemy({510, 540});
    for (int i = 0; i < 2; ++i) f.addShot(data::GetTower("pulse"), {495, 540}, {60, 0})->Damage = 10;
    f.combat.updateProjectiles(kDt);
    EXPECT_TRUE(front->Dead) << pooled;
    EXPECT_EQ(behind->Health, 990) << pooled;
    EXPECT_TRUE(f.combat.projectiles.empty()) << pooled;
  }
}

struct unlockLog final : CombatAchievements {
  std::vector<std::string> ids;
  void Unlock(std::string_view id) override { ids.emplace_back(id); }
};

TEST_F(CombatTest, ABlastThatKillsEightUnlocksShockwave) {
  for (int victims : {7, 8}) {
    smallField f;
    unlockLog log;
    f.combat.world.achievements = &log;
    for (int i = 0; i < victims; ++i) f.addEnemy({500 + 2.0 * i, 540}, 10);
    Projectile* p = f.addShot(data::GetTower("splash"), {495, 540}, {60, 0});
    p->Damage = 1000;
    p->SplashRadius = 60;
    f.combat.updateProjectiles(kDt);
    EXPECT_EQ(log.ids, victims == 8 ? std::vector<std::string>{"shockwave"}
                                    : std::vector<std::string>{})
        << victims;
  }
}

TEST_F(CombatTest, SplashReachesAnEnemyExactlyOnItsRim) {
  smallField f;
  const data::TowerDef* def = data::GetTower("splash");
  Enemy* hit = f.addEnemy({500, 540});
  Enemy* rim = f.addEnemy({560, 540});
  Enemy* out = f.addEnemy({560.001, 540});
  Projectile* p = f.addShot(def, {495, 540}, {60, 0});
  p->Damage = 50;
  p->SplashRadius = 60;
  f.combat.updateProjectiles(kDt);
  EXPECT_LT(hit->Health, 1000);
  EXPECT_LT(rim->Health, 1000);
  EXPECT_EQ(out->Health, 1000);
}

// A push back earlier in the step moves an enemy into the blast of a later
// splash: the blast reaches it where it stands now, whether the shots were
// searched on the game thread or on four workers.
TEST_F(CombatTest, ASplashAfterAPushBackReachesTheEnemyWhereItStandsNow) {
  for (std::int64_t slots : {1, 4}) {
    for (bool push : {false, true}) {
      smallField f(slots);
      f.combat.forcePooledSteps(slots > 1);
      Tower* pusher = f.place("pulse", {100, 100});
      pusher->SynergyPushback = 20;
      f.combat.world.pushEnemyBack = [&](Enemy* e, double) {
        if (push) e->Pos = {550, 540};
      };
      Enemy* centre = f.addEnemy({500, 540});
      Enemy* pushed = f.addEnemy({570, 540});  // beyond the radius, in the cells it covers
      Projectile* first = f.addShot(data::GetTower("pulse"), {565, 540}, {60, 0});
      first->Damage = 10;
      first->SlowAmount = 0.1;
      first->SlowDuration = 1;
      first->SourceTower = pusher;
      Projectile* blast = f.addShot(data::GetTower("splash"), {495, 540}, {60, 0});
      blast->Damage = 50;
      blast->SplashRadius = 60;
      f.combat.updateProjectiles(kDt);
      EXPECT_LT(centre->Health, 1000) << slots;
      if (push) {
        EXPECT_LT(pushed->Health, 990) << slots << " workers: the blast missed the pushed enemy";
      } else {
        EXPECT_EQ(pushed->Health, 990) << slots << " workers";
      }
    }
  }
}

TEST_F(CombatTest, NoCritChanceMeansNoDraw) {
  smallField f;
  const data::TowerDef* def = data::GetTower("pulse");
  f.addEnemy({500, 540});
  Projectile* p = f.addShot(def, {495, 540}, {60, 0});
  p->Damage = 10;
  f.combat.updateProjectiles(kDt);
  EXPECT_TRUE(f.combat.projectiles.empty());
  EXPECT_EQ(drawsSince(f.start, f.rng), 0);

  Projectile* q = f.addShot(def, {495, 540}, {60, 0});
  q->Damage = 10;
  q->CritChance = 0.5;
  f.combat.updateProjectiles(kDt);
  EXPECT_EQ(drawsSince(f.start, f.rng), 1);
}

TEST_F(CombatTest, OneAndFourWorkersPlayTheSameEncounter) {
  constexpr int kTicks = 600;
  std::vector<std::uint64_t> single;
  {
    combattest::ArmedEncounter enc(1, true);
    ASSERT_EQ(enc.combat().towers.size(), 512u);
    ASSERT_GE(enc.combat().projectiles.size(), 3900u);
    for (int i = 0; i < kTicks; ++i) {
      enc.Tick();
      single.push_back(enc.Digest());
    }
    EXPECT_GT(enc.score(), 0);  // the towers really kill
  }
  combattest::ArmedEncounter enc(4, true);
  for (int i = 0; i < kTicks; ++i) {
    enc.Tick();
    ASSERT_EQ(enc.Digest(), single[static_cast<std::size_t>(i)]) << "tick " << i + 1;
  }
}

TEST_F(CombatTest, ASilentTempoPulsesOnItsFallbackRhythm) {
  smallField f;
  Tower* tempo = f.place("tempo", {500, 540});
  Tower* near = f.place("pulse", {520, 540});
  Tower* far = f.place("pulse", {1500, 540});
  std::vector<int> pulses;
  for (int tick = 1; tick <= 400; ++tick) {
    f.combat.world.time = tick * kDt;
    near->CoolDown = 10;
    far->CoolDown = 10;
    f.combat.updateTowers(kDt);
    if (tempo->PulseVisualTimer == 0.3) {
      pulses.push_back(tick);
      // The Tempo comes first in the list: a fifth is cut, then the
      // receiver's own preamble drains the tick.
      EXPECT_NEAR(near->CoolDown, 10 * 0.8 - kDt, 1e-9);
      EXPECT_NEAR(far->CoolDown, 10 - kDt, 1e-9);
      EXPECT_EQ(tempo->PulsedTowers.size(), 1u);
    }
  }
  // Silence for 3 s, then one pulse per 1.5 s fallback interval.
  ASSERT_EQ(pulses.size(), 2u);
  EXPECT_NEAR(pulses[0], 270, 1);
  EXPECT_NEAR(pulses[1] - pulses[0], 90, 1);
}

TEST_F(CombatTest, PrismMiniExplosionsHurtWithNothingToDrawThem) {
  // No particle system exists here. The blast of radius 60 at (500, 540)
  // has its four small explosions 36 px out; an enemy 24.5 px beyond the
  // eastern one is outside the blast but inside that explosion's reach.
  for (std::int64_t minis : {0, 4}) {
    smallField f;
    f.addEnemy({500, 540});
    Enemy* beyond = f.addEnemy({560.5, 540});
    Projectile* p = f.addShot(data::GetTower("splash"), {495, 540}, {60, 0});
    p->Damage = 40;
    p->SplashRadius = 60;
    p->PrismMiniExplosions = minis;
    f.combat.updateProjectiles(kDt);
    EXPECT_EQ(beyond->Health, minis == 0 ? 1000 : 990) << minis;
  }
}

TEST_F(CombatTest, AnArmedTickAllocatesNothingOnAnyThread) {
  combattest::ArmedEncounter enc(4, true);
  for (int i = 0; i < 30; ++i) enc.Tick();
  base::testing::AllocationProbe probe;
  for (int i = 0; i < 120; ++i) enc.Tick();
  EXPECT_EQ(probe.Count(), 0u);
  EXPECT_GT(enc.combat().projectiles.size(), 0u);
}

TEST_F(CombatTest, TheLoadChoosesThePathWithoutChangingTheResult) {
  constexpr int kTicks = 60;
  std::vector<std::uint64_t> forced;
  {
    combattest::ArmedEncounter enc(4, false);
    for (int i = 0; i < kTicks; ++i) {
      enc.Tick();
      forced.push_back(enc.Digest());
    }
  }
  combattest::ArmedEncounter enc(4, std::nullopt);
  for (int i = 0; i < kTicks; ++i) {
    enc.Tick();
    ASSERT_EQ(enc.Digest(), forced[static_cast<std::size_t>(i)]) << "tick " << i + 1;
  }
}

}  // namespace
}  // namespace lq::gameplay

namespace lq::gameplay {
namespace {

TEST_F(CombatTest, TargetingFollowsFilterMarkAndExecuteRules) {
  smallField f;
  Tower* t = f.place("rapid", {500, 540});
  ASSERT_NE(t, nullptr);
  Enemy* ground = f.addEnemy({520, 540}, 500);
  ground->PathIndex = 1;
  Enemy* flyer = f.addEnemy({540, 540}, 900);
  flyer->Def = data::GetEnemy("flying");
  flyer->PathIndex = 5;
  t->SynergyCanTargetFlying = true;
  t->TargetingOverride = data::TargetMode::First;
  auto pick = [&] { return f.combat.findCorruptionAwareTarget(t, f.combat.workers.QueryBuffer(0)); };

  EXPECT_EQ(pick(), flyer);  // FIRST: farther along
  t->TargetFilter = kTargetFilterPreferGround;
  EXPECT_EQ(pick(), ground);
  t->TargetFilter = kTargetFilterFlyingOnly;
  flyer->Dead = true;
  EXPECT_EQ(pick(), nullptr);
  flyer->Dead = false;
  t->TargetFilter = kTargetFilterNone;
  ground->ARIAMarkedTimer = 1;
  ground->ARIAMarkedMult = 0.2;
  EXPECT_EQ(pick(), ground);  // a mark outweighs every score
  ground->ARIAMarkedTimer = 0;
  t->ExecuteThreshold = 0.2;
  ground->Health = 100;  // 20 % against the flyer's 100 %
  EXPECT_EQ(pick(), ground);
  t->ExecuteThreshold = 0;

  // A ground-only tower never sees flyers, except in a roguelike run.
  t->SynergyCanTargetFlying = false;
  EXPECT_FALSE(f.combat.towerCanTargetEnemy(t, flyer, false));
  f.combat.world.gameMode = kModeRoguelike;
  EXPECT_TRUE(f.combat.towerCanTargetEnemy(t, flyer, false));
}

TEST_F(CombatTest, CorruptionShapesRangeAndRhythm) {
  smallField f;
  Tower* t = f.place("rapid", {500, 540});
  const double range = t->Range;
  t->CorruptionTimer = 1;
  t->CorruptionEffect = kCorruptionLeakingRange;
  t->CorruptLeakingPhase = 0;
  EXPECT_DOUBLE_EQ(corruptionEffectiveRange(t), 0.6 * range);
  t->CorruptLeakingPhase = std::numbers::pi / 2;
  EXPECT_DOUBLE_EQ(corruptionEffectiveRange(t), range);
  t->CorruptionEffect = kCorruptionStutter;
  t->CorruptStutterPhase = 0;
  EXPECT_DOUBLE_EQ(corruptionStutterMod(t), 0.3);
  t->CorruptStutterPhase = std::numbers::pi / 6;
  EXPECT_DOUBLE_EQ(corruptionStutterMod(t), 2.0);
  t->CorruptionTimer = 0;  // not begun: no effect
  EXPECT_DOUBLE_EQ(corruptionStutterMod(t), 1.0);
}

TEST_F(CombatTest, AGlitchedTowerPicksByTickWithoutDrawing) {
  smallField f;
  Tower* t = f.place("rapid", {500, 540});
  for (int i = 0; i < 6; ++i) f.addEnemy({480 + 8.0 * i, 540});
  t->CorruptionEffect = kCorruptionTargetingGlitch;
  t->CorruptionTimer = 1;
  std::vector<Enemy*> picks;
  for (std::uint32_t tick = 1; tick <= 20; ++tick) {
    f.combat.world.replayTick = tick;
    Enemy* a = f.combat.findCorruptionAwareTarget(t, f.combat.workers.QueryBuffer(0));
    EXPECT_EQ(a, f.combat.findCorruptionAwareTarget(t, f.combat.workers.QueryBuffer(0)));
    picks.push_back(a);
  }
  EXPECT_GT(std::set<Enemy*>(picks.begin(), picks.end()).size(), 1u);
  EXPECT_EQ(drawsSince(f.start, f.rng), 0);
}

TEST_F(CombatTest, ChainHopsLoseAThirdAndSpeedUpByHalf) {
  smallField f;
  std::vector<Enemy*> row;
  for (int i = 0; i < 4; ++i) row.push_back(f.addEnemy({300 + 100.0 * i, 540}, 1e5));
  Projectile* p = f.addShot(data::GetTower("pulse"), {295, 540}, {100, 0});
  p->Damage = 100;
  p->ChainCount = 3;
  std::vector<double> dealt;
  for (int tick = 0; tick < 120 && !f.combat.projectiles.empty(); ++tick) {
    std::vector<double> before;
    for (Enemy* e : row) before.push_back(e->Health);
    f.combat.updateProjectiles(kDt);
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (row[i]->Health < before[i]) dealt.push_back(before[i] - row[i]->Health);
    }
  }
  ASSERT_EQ(dealt.size(), 4u);
  EXPECT_DOUBLE_EQ(dealt[0], 100);
  EXPECT_DOUBLE_EQ(dealt[1], 70);
  EXPECT_DOUBLE_EQ(dealt[2], 49);
  EXPECT_NEAR(dealt[3], 34.3, 1e-9);
  EXPECT_EQ(f.combat.chainArcs.size(), 0u);  // frozen with no planned arcs: hops without visuals
}

TEST_F(CombatTest, CloudsActOnTheirFirstUpdateAndKeepTheStrongerPoison) {
  smallField f;
  Enemy* strong = f.addEnemy({500, 540});
  strong->PoisonDamage = 12;
  Enemy* rim = f.addEnemy({550, 540});
  Enemy* slowed = f.addEnemy({510, 540});
  slowed->SlowAmount = 0.5;
  slowed->SlowTimer = 1;
  PoisonCloud* c = f.combat.acquirePoisonCloud();
  ASSERT_NE(c, nullptr);
  *c = PoisonCloud{.Pos = {500, 540}, .Radius = 50, .PoisonDamage = 8, .PoisonDur = 3,
                   .Duration = 1, .SlowAmount = 0.4, .SlowDuration = 2};
  f.combat.poisonClouds.push_back(c);
  f.combat.updatePoisonClouds(kDt);
  EXPECT_EQ(strong->PoisonDamage, 12);
  EXPECT_EQ(strong->PoisonTimer, 3);
  EXPECT_EQ(rim->PoisonDamage, 8);
  EXPECT_EQ(slowed->SlowAmount, 0.5);
  EXPECT_EQ(slowed->SlowTimer, 2);
  EXPECT_EQ(strong->SlowAmount, 0.4);

  c->Duration = kDt / 2;  // runs out in the update its timer would fire
  c->TickTimer = 0;
  rim->PoisonTimer = 0;
  f.combat.updatePoisonClouds(kDt);
  EXPECT_TRUE(f.combat.poisonClouds.empty());
  EXPECT_EQ(rim->PoisonTimer, 0);
}

TEST_F(CombatTest, VeteransStartAtTheirLevelAndRunBonusesStack) {
  smallField f;
  f.combat.world.veteranStartLevel = 3;
  f.combat.world.rogueArmorPierceBonus = 0.6;
  Tower* t = f.place("sentinel", {500, 540});
  EXPECT_EQ(t->XPLevel, 3);
  EXPECT_EQ(t->XP, 1500);
  EXPECT_EQ(t->ID, 1u);
  EXPECT_TRUE(t->SentinelAiming);
  f.combat.world.veteranStartLevel = 1;
  Tower* u = f.place("sniper", {600, 540});
  EXPECT_EQ(u->XP, 0);
  EXPECT_EQ(u->ID, 2u);
  EXPECT_EQ(u->ArmorPiercing, 0.6);
}

TEST_F(CombatTest, AFullArenaRefusesAndCounts) {
  smallField f;
  for (int i = 0; i < 8; ++i) ASSERT_NE(f.place("pulse", {100.0 + 50 * i, 540}), nullptr);
  std::int64_t currency = 100;
  EXPECT_EQ(f.combat.placeTowerCore(data::GetTower("pulse"), 50, 900, 540, currency), nullptr);
  EXPECT_EQ(currency, 100);
  EXPECT_EQ(f.combat.towerAdmissionSkipped, 1u);
  EXPECT_EQ(f.combat.towers.size(), 8u);
}

TEST_F(CombatTest, TheMusicLiftsDamageOnlyWithSound) {
  smallField f;
  Enemy* e = f.addEnemy({500, 540}, 1e5);
  Tower* t = f.place("sniper", {300, 540});  // a treble tower
  auto hitFor = [&] {
    const double before = e->Health;
    Projectile* p = f.addShot(t->Def, {495, 540}, {60, 0});
    p->Damage = 100;
    p->SourceTower = t;
    f.combat.updateProjectiles(kDt);
    return before - e->Health;
  };
  EXPECT_DOUBLE_EQ(hitFor(), 100);
  f.combat.world.beatBonusWindow = 0.2;
  f.combat.world.trebleEnergy = 0.5;
  EXPECT_NEAR(hitFor(), 100 * (1.12 * (1 + 0.08 * 0.5)), 1e-6);
  f.combat.world.networkOpen = true;
  EXPECT_DOUBLE_EQ(hitFor(), 100);
}

}  // namespace
}  // namespace lq::gameplay
