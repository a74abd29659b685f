// The heroes' own mechanics: the Adagio's frost and shatter, the Staccato's
// field, the Crescendo's pulses and fortes, the Cacophony's chaos bursts,
// and the music's factor on their damage.
#include <gtest/gtest.h>

#include <array>

#include "internal/scenes/gameplay/hero_adagio.h"
#include "internal/scenes/gameplay/hero_crescendo.h"
#include "internal/scenes/gameplay/hero_overture.h"
#include "internal/scenes/gameplay/hero_test_util.h"
#include "internal/scenes/gameplay/music_input.h"

namespace lq::gameplay {
namespace {

class HeroMechanics : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    scene->dailyMods = data::NeutralModifier();
    scene->currency = 100000;
    scene->connectCombatWorld();
  }
  void TearDown() override { scene->combat.releaseAll(); }

  Tower* Hero(std::string_view id, std::int64_t level, double x = 500, double y = 300) {
    Tower* t = scene->placeTowerCore(data::GetTower(id), x, y, 0);
    t->HeroLevel = level;
    return t;
  }
  Enemy* At(double x, double y, double health) {
    Enemy* e = Spawn("basic", x);
    e->Pos = {x, y};
    e->Health = e->MaxHealth = health;
    return e;
  }
};

TEST_F(HeroMechanics, AdagioFreezesAtItsThresholdForItsLevelsTime) {
  struct frostCase {
    std::int64_t level;
    int freezingHit;
    double freeze;
    double slowBefore;  // after the hit before the freezing one
  };
  for (const frostCase c : {frostCase{4, 5, 2.0, 0}, frostCase{20, 4, 3.0, 0.15}}) {
    SetUp();
    Tower* adagio = Hero("hero_adagio", c.level);
    Enemy* e = At(600, 100, 1000);
    for (int hit = 1; hit < c.freezingHit; ++hit) EXPECT_FALSE(heroAdagioOnHit(adagio, e));
    EXPECT_EQ(adagio->HeroFrostStacks[e], c.freezingHit - 1);
    EXPECT_DOUBLE_EQ(e->SlowAmount, c.slowBefore);
    EXPECT_EQ(e->StunTimer, 0);
    EXPECT_TRUE(heroAdagioOnHit(adagio, e));
    EXPECT_EQ(e->StunTimer, c.freeze) << c.level;
    EXPECT_EQ(adagio->HeroFrostStacks[e], 0);
  }
}

TEST_F(HeroMechanics, APartialShatterSharesDamageAndSlowsWithoutFreezing) {
  Tower* adagio = Hero("hero_adagio", 10);
  adagio->Damage = 1000;  // the share stays below three times the damage
  Enemy* dead = At(600, 100, 1000);
  Enemy* near = At(640, 100, 500);
  heroAdagioOnHit(adagio, dead);
  heroAdagioOnHit(adagio, dead);
  scene->rebuildSpatialGrid();
  dead->Dead = true;
  scene->heroAdagioOnDeath(adagio, *dead);
  EXPECT_DOUBLE_EQ(500 - near->Health, 1000 * 0.06);
  EXPECT_EQ(adagio->HeroFrostStacks[near], 1);
  EXPECT_EQ(near->StunTimer, 0);
  EXPECT_DOUBLE_EQ(near->SlowAmount, 0.3);
  EXPECT_DOUBLE_EQ(near->SlowTimer, 1.5);
  EXPECT_FALSE(adagio->HeroFrostStacks.contains(dead));
}

TEST_F(HeroMechanics, StaccatoAtTwentySlowsByPointTwoThreeFourInItsWiderField) {
  Tower* staccato = Hero("hero_staccato", 20);
  staccato->DisruptVulnAmount = 0;
  const double field = staccato->Range * 1.25;
  Enemy* inside = At(500 + field - 1, 300, 1000);
  Enemy* outside = At(500 + field + 1, 300, 1000);
  scene->rebuildSpatialGrid();
  scene->updateHeroStaccato(staccato, 1.0 / 60);
  EXPECT_TRUE(inside->Suppressed);
  EXPECT_NEAR(inside->SuppressionSlow, 0.15 * 1.3 * 1.2, 1e-12);
  EXPECT_DOUBLE_EQ(inside->VulnerabilityMult, 1.04);
  EXPECT_FALSE(outside->Suppressed);
  EXPECT_EQ(staccato->HeroSuppressedCount, 1);
  EXPECT_LT(inside->Health, 1000);
}

TEST_F(HeroMechanics, CrescendoPulsesFromTickOneTwentyOneAndGrows) {
  Tower* crescendo = Hero("hero_crescendo", 1);
  std::int64_t tick = 0;
  while (crescendo->HeroPulseCount == 0 && tick < 1000) {
    ++tick;
    scene->updateHeroCrescendo(crescendo, 1.0 / 60);
  }
  // A hundred and twenty steps of 1/60 add up to just below 2.
  EXPECT_EQ(tick, 121);
  EXPECT_EQ(crescendo->HeroPulseDmg, 17);
  while (crescendo->HeroPulseCount < 10) scene->updateHeroCrescendo(crescendo, 1.0 / 60);
  EXPECT_EQ(crescendo->HeroPulseDmg, 35);
  for (int i = 0; i < 200; ++i) scene->updateHeroCrescendo(crescendo, 2.0);
  EXPECT_EQ(crescendo->HeroPulseDmg, 150);

  std::vector<std::int64_t> fortes20, fortes15;
  for (std::int64_t p = 1; p <= 15; ++p) {
    if (crescendoForte(20, p)) fortes20.push_back(p);
    if (crescendoForte(15, p)) fortes15.push_back(p);
  }
  EXPECT_EQ(fortes20, (std::vector<std::int64_t>{3, 5, 6, 9, 10, 12, 15}));
  EXPECT_EQ(fortes15, (std::vector<std::int64_t>{5, 10, 15}));
}

TEST_F(HeroMechanics, ACrescendoRingStrikesEachEnemyOncePerPulseAndLiftsNeighbours) {
  Tower* crescendo = Hero("hero_crescendo", 1);
  Tower* neighbour = scene->placeTowerCore(data::GetTower("rapid"), 700, 300, 0);
  Enemy* e = At(520, 300, 10000);
  scene->rebuildSpatialGrid();
  for (int i = 0; i < 121; ++i) scene->updateHeroCrescendo(crescendo, 1.0 / 60);
  ASSERT_EQ(crescendo->HeroPulseCount, 1);
  for (int i = 0; i < 30; ++i) scene->updateHeroCrescendo(crescendo, 1.0 / 60);
  EXPECT_DOUBLE_EQ(10000 - e->Health, crescendo->HeroPulseWaveDmg);
  EXPECT_DOUBLE_EQ(neighbour->SynergyDamageMult, 1 + 0.10 + crescendo->NexusAuraDmgBuff);
}

// The seed whose first draws of kinds are the given ones.
std::int64_t seedDrawing(std::span<const std::int64_t> kinds) {
  for (std::int64_t seed = 1;; ++seed) {
    data::SimRNG r(seed);
    bool all = true;
    for (const std::int64_t k : kinds) all = all && r.Intn(5) == k;
    if (all) return seed;
  }
}

TEST_F(HeroMechanics, CacophonyAtTwentyCapsItsDamageAndStacksArmourLoss) {
  Tower* caco = Hero("hero_cacophony", 20);
  Enemy* big = At(550, 300, 5000);
  scene->rebuildSpatialGrid();
  const std::array<std::int64_t, 3> damage{0, 4, 4};
  scene->simRNG = data::SimRNG(seedDrawing(damage));
  scene->updateHeroCacophony(caco, 1.0);
  EXPECT_DOUBLE_EQ(5000 - big->Health, 200);
  EXPECT_EQ(caco->HeroChaosEffectType, 0);
  EXPECT_EQ(caco->HeroChaosVFX, 1);

  big->Armor = 30;
  const std::array<std::int64_t, 3> armour{3, 3, 3};
  scene->simRNG = data::SimRNG(seedDrawing(armour));
  scene->updateHeroCacophony(caco, 1.0);
  EXPECT_DOUBLE_EQ(30 - big->Armor, 19.5);
}

TEST_F(HeroMechanics, ABurstWithNobodyNearConsumesItsIntervalOnly) {
  Tower* caco = Hero("hero_cacophony", 1);
  caco->HeroChaosEffectType = 2;
  scene->rebuildSpatialGrid();
  const data::SimRNG before = scene->simRNG;
  scene->updateHeroCacophony(caco, 1.5);
  EXPECT_EQ(caco->HeroChaosTimer, 0);
  EXPECT_EQ(caco->HeroChaosEffectType, 2);
  EXPECT_EQ(caco->HeroChaosVFX, 0);
  data::SimRNG after = scene->simRNG, copy = before;
  EXPECT_EQ(after.Intn(1000000), copy.Intn(1000000));
}

TEST_F(HeroMechanics, TheMusicScalesTheCacophonyButNeverTheOverture) {
  const MusicReadRow rows[] = {{.Tick = 1, .Reads = {.Beat = true, .Bass = 0.5}}};
  TableMusicInput music(rows);
  scene->SetMusicInput(&music);
  Tower* caco = Hero("hero_cacophony", 1, 400, 300);
  Tower* overture = Hero("hero_overture", 1, 700, 300);
  scene->updateMusicReactive(1.0 / 60);
  EXPECT_DOUBLE_EQ(scene->heroDamage(*caco, 1), 1.12 * (1 + 0.08 * 0.5));
  EXPECT_EQ(caco->BeatFlashTimer, 0.15);
  // The Overture's orbitals take no music factor: a contact deals exactly
  // the orbital's damage, and the hero's beat flash stays dark.
  Enemy* e = At(700, 300, 1000);
  OrbitalProjectile* o = takeOrbitalRecord();
  o->Damage = 10;
  scene->applyOrbitalHit(overture, o, e);
  releaseOrbital(o);
  EXPECT_EQ(e->Health, 990);
  EXPECT_EQ(overture->BeatFlashTimer, 0);

  // Headless, and in a networked match, the factor is exactly 1.
  scene->SetMusicInput(nullptr);
  scene->musicReactive = {};
  scene->updateMusicReactive(1.0 / 60);
  EXPECT_EQ(scene->heroDamage(*caco, 1), 1.0);
  scene->SetMusicInput(&music);
  scene->combat.world.networkOpen = true;
  EXPECT_EQ(scene->combat.musicFactor(caco), 1.0);
}

}  // namespace
}  // namespace lq::gameplay
