#include "internal/scenes/gameplay/enemy.h"

#include <gtest/gtest.h>

#include "base/testing/alloc_counter.h"

namespace lq::gameplay {
namespace {

data::EnemyDef Walker(double speed = 100) {
  data::EnemyDef def;
  def.ID = "basic";
  def.Speed = speed;
  def.ShieldRegenDelay = 2;
  return def;
}

Enemy Fresh(const data::EnemyDef& def, double health) {
  Enemy e;
  e.Def = &def;
  e.Health = e.MaxHealth = health;
  e.SpeedMult = 1;
  return e;
}

TEST(EnemyDamage, ArmourPierceAndShredTable) {
  struct Case {
    const char* name;
    double damage, armour, pierce;
    bool shred;
    double dealt;
    bool reduced;
  };
  const Case cases[] = {
      {"armour 8 takes 8 off", 10, 8, 0, false, 2, true},
      {"shred halves armour", 10, 8, 0, true, 6, true},
      {"full pierce ignores armour", 10, 8, 1, false, 10, false},
      {"a weak hit still does one point", 3, 8, 0, false, 1, true},
  };
  const auto def = Walker();
  for (const auto& c : cases) {
    Enemy e = Fresh(def, 100);
    e.Armor = c.armour;
    if (c.shred) e.ArmorShredTimer = 1;
    const auto [dealt, reduced] = e.TakeDamage(c.damage, 0, 0, 0, 0, c.pierce);
    EXPECT_DOUBLE_EQ(dealt, c.dealt) << c.name;
    EXPECT_EQ(reduced, c.reduced) << c.name;
    EXPECT_DOUBLE_EQ(e.Health, 100 - c.dealt) << c.name;
  }
}

TEST(EnemyDamage, PoisonAndIceStormMultiplyBeforeArmour) {
  const auto def = Walker();
  Enemy e = Fresh(def, 100);
  e.PoisonTimer = 1;
  e.InIceStorm = true;
  const auto [dealt, reduced] = e.TakeDamage(10, 0, 0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(dealt, 10 * 1.15 * 1.1);
  EXPECT_FALSE(reduced);
}

TEST(EnemyDamage, ShieldTakesHitsFirst) {
  const auto def = Walker();
  Enemy e = Fresh(def, 100);
  e.Shield = 50;
  e.TakeDamage(30, 0, 0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(e.Shield, 20);
  EXPECT_DOUBLE_EQ(e.Health, 100);
  EXPECT_DOUBLE_EQ(e.ShieldRegenTimer, 2);

  Enemy d = Fresh(def, 100);
  d.Shield = 50;
  d.ShieldDisrupted = true;
  d.ShieldDisruptTimer = 1;
  d.TakeDamage(30, 0, 0, 0, 0, 0);  // 60 on the shield, 10 over, halved
  EXPECT_DOUBLE_EQ(d.Shield, 0);
  EXPECT_DOUBLE_EQ(d.Health, 95);

  Enemy off = Fresh(def, 100);
  off.Shield = 50;
  off.ShieldDisableTimer = 1;
  off.TakeDamage(30, 0, 0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(off.Shield, 50);
  EXPECT_DOUBLE_EQ(off.Health, 70);

  Enemy convoy = Fresh(def, 100);
  convoy.CoopConvoyProtected = true;
  convoy.TakeDamage(50, 0, 0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(convoy.Health, 90);
}

TEST(EnemyDamage, BossIsHeldUnderTheLowestUnfiredGate) {
  data::EnemyDef def = Walker();
  def.IsBoss = true;
  def.BossWeakness.PhaseThresholds = {0.66, 0.33};
  Enemy boss = Fresh(def, 1000);
  boss.TakeDamage(5000, 0, 0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(boss.Health, 329);
  EXPECT_FALSE(boss.Dead);

  Enemy later = Fresh(def, 1000);
  later.BossPhaseGateTriggered[1] = true;
  later.TakeDamage(5000, 0, 0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(later.Health, 659);

  Enemy last = Fresh(def, 1000);
  last.BossPhaseGateTriggered = {true, true};
  last.TakeDamage(5000, 0, 0, 0, 0, 0);
  EXPECT_TRUE(last.Dead);
}

TEST(EnemyDamage, SlowAndPoisonRules) {
  const auto def = Walker();
  Enemy e = Fresh(def, 100);
  e.TakeDamage(1, 0.5, 2, 0, 0, 0);
  e.TakeDamage(1, 0.3, 5, 0, 0, 0);
  EXPECT_DOUBLE_EQ(e.SlowAmount, 0.5);
  EXPECT_DOUBLE_EQ(e.SlowTimer, 5);
  e.SlowTimer = 0;
  e.TakeDamage(1, 0.3, 5, 0, 0, 0);
  EXPECT_DOUBLE_EQ(e.SlowAmount, 0.3);

  Enemy guarded = Fresh(def, 100);
  guarded.Invulnerable = true;
  EXPECT_EQ(guarded.TakeDamage(50, 0.5, 2, 10, 3, 0), std::make_pair(0.0, false));
  EXPECT_EQ(guarded.SlowTimer, 0);
  EXPECT_EQ(guarded.PoisonTimer, 0);
}

TEST(EnemyDamage, BurnStacksToFiveAndKeepsTheLatestSource) {
  const auto def = Walker();
  Enemy e = Fresh(def, 100);
  auto* first = reinterpret_cast<Tower*>(0x10);
  auto* last = reinterpret_cast<Tower*>(0x20);
  for (int i = 0; i < 5; ++i) e.ApplyBurn(first, 3, 2);
  e.ApplyBurn(last, 1, 1);
  EXPECT_EQ(e.BurnStacks, 5);
  EXPECT_EQ(e.BurnSourceTower, last);
  EXPECT_DOUBLE_EQ(e.BurnDamage, 3);
  EXPECT_DOUBLE_EQ(e.BurnTimer, 2);
  EXPECT_TRUE(e.IsBurning());
}

TEST(EnemySpeed, SlowCapsAndBossResistance) {
  data::EnemyDef walkerDef = Walker(100);
  Enemy walker = Fresh(walkerDef, 10);
  walker.SlowAmount = 0.9;
  walker.SlowTimer = 1;
  EXPECT_DOUBLE_EQ(walker.GetSpeed(), 100 * (1 - 0.85));

  data::EnemyDef bossDef = Walker(100);
  bossDef.IsBoss = true;
  bossDef.BossWeakness.SlowResistance = 0.5;
  Enemy boss = Fresh(bossDef, 10);
  boss.SlowAmount = 0.9;
  boss.SlowTimer = 1;
  EXPECT_DOUBLE_EQ(boss.GetSpeed(), 100 * (1 - 0.9 * (1 - 0.5)));

  walker.StunTimer = 1;
  EXPECT_EQ(walker.GetSpeed(), 0);
  boss.StunTimer = 1;
  boss.Invulnerable = true;
  EXPECT_DOUBLE_EQ(boss.GetSpeed(), 100);
}

TEST(EnemyRefTest, AReusedRecordInvalidatesOldReferences) {
  Enemy e;
  e.Generation = NextEnemyGeneration();
  const EnemyRef ref = EnemyRef::Of(&e);
  EXPECT_EQ(ref.Get(), &e);
  e.Generation = NextEnemyGeneration();
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_GT(e.Generation, 1u);
  const EnemyRef again = EnemyRef::Of(&e);
  e.Dead = true;
  EXPECT_EQ(again.Get(), nullptr);
}

TEST(DamageSourceTableTest, SixtyFifthTowerIsLeftOutWithoutAllocating) {
  DamageSourceTable table;
  std::array<int, 65> keys{};
  base::testing::AllocationProbe probe;
  for (std::size_t i = 0; i < 64; ++i) {
    EXPECT_TRUE(table.Add(reinterpret_cast<towerStatsSource*>(&keys[i]), 1));
  }
  EXPECT_FALSE(table.Add(reinterpret_cast<towerStatsSource*>(&keys[64]), 1));
  EXPECT_TRUE(table.Add(reinterpret_cast<towerStatsSource*>(&keys[0]), 2));
  EXPECT_EQ(probe.Count(), 0u);
  EXPECT_EQ(table.size(), 64u);
  EXPECT_DOUBLE_EQ(table.entries()[0].Damage, 3);
}

}  // namespace
}  // namespace lq::gameplay
