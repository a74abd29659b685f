#include "internal/scenes/gameplay/enemy_status.h"

#include <gtest/gtest.h>

namespace lq::gameplay {
namespace {

struct Subject {
  data::EnemyDef def;
  Enemy e;
  Subject() {
    def.ID = "basic";
    e.Def = &def;
    e.Health = e.MaxHealth = 1000;
    e.SpeedMult = 1;
  }
};

TEST(StatusUpkeep, InvulnerabilityHoldsDamageOverTimeAndItsTimers) {
  Subject s;
  s.e.Invulnerable = true;
  s.e.PoisonDamage = 50;
  s.e.PoisonTimer = 2;
  s.e.BurnDamage = 10;
  s.e.BurnStacks = 2;
  s.e.BurnTimer = 2;
  EXPECT_FALSE(advanceEnemyStatus(s.e, 0.5, {}));
  EXPECT_EQ(s.e.Health, 1000);
  EXPECT_EQ(s.e.PoisonTimer, 2);
  EXPECT_EQ(s.e.BurnTimer, 2);
}

TEST(StatusUpkeep, PoisonDoublesOnADestabilizedEnemyAndCountsTheTotal) {
  Subject s;
  std::atomic<double> total{0};
  s.e.PoisonDamage = 60;
  s.e.PoisonTimer = 1;
  s.e.Destabilized = true;
  s.e.DestabilizedTimer = 5;
  advanceEnemyStatus(s.e, 0.5, {&total});
  EXPECT_DOUBLE_EQ(s.e.Health, 940);
  EXPECT_DOUBLE_EQ(total.load(), 60);
}

TEST(StatusUpkeep, LethalDamageOverTimeStopsUnderAnOpenGate) {
  struct Case {
    double threshold;
    std::array<bool, 2> fired;
    double health;
    bool dead;
  };
  for (const Case c : {Case{0.5, {false, false}, 499, false}, Case{0.001, {false, false}, 1, false},
                       Case{0.5, {true, true}, -4000 + 1000, true}}) {
    Subject s;
    s.def.IsBoss = true;
    s.def.BossWeakness.PhaseThresholds = {c.threshold};
    if (c.fired[0]) s.def.BossWeakness.PhaseThresholds = {0.9, c.threshold};
    s.e.BossPhaseGateTriggered = c.fired;
    s.e.PoisonDamage = 8000;
    s.e.PoisonTimer = 1;
    EXPECT_EQ(advanceEnemyStatus(s.e, 0.5, {}), c.dead) << c.threshold;
    EXPECT_DOUBLE_EQ(s.e.Health, c.health) << c.threshold;
  }
}

TEST(StatusUpkeep, BurnMeltsArmourNotBelowZero) {
  Subject s;
  s.e.Armor = 2;
  s.e.BurnDamage = 1;
  s.e.BurnStacks = 3;
  s.e.BurnTimer = 10;
  for (int i = 0; i < 81; ++i) advanceEnemyStatus(s.e, 1.0 / 60, {});  // just past 1.33 s
  EXPECT_EQ(s.e.Armor, 0);
}

TEST(StatusUpkeep, ResonanceDecaysAStackEveryThreeSeconds) {
  Subject s;
  auto* source = reinterpret_cast<Tower*>(0x10);
  s.e.ResonanceStacks = 2;
  s.e.ResonanceSource = source;
  advanceEnemyStatus(s.e, 3.0, {});
  EXPECT_EQ(s.e.ResonanceStacks, 1);
  EXPECT_EQ(s.e.ResonanceSource, source);
  advanceEnemyStatus(s.e, 3.0, {});
  EXPECT_EQ(s.e.ResonanceStacks, 0);
  EXPECT_EQ(s.e.ResonanceSource, nullptr);
}

TEST(StatusUpkeep, PhasingFlipsOnTheAuthoredIntervals) {
  Subject s;
  s.def.PhaseInterval = 3.0;
  s.def.PhasedDuration = 2.0;
  s.e.PhaseTimer = 3.0;
  advanceEnemyStatus(s.e, 3.0, {});
  EXPECT_TRUE(s.e.Phased);
  EXPECT_EQ(s.e.PhaseTimer, 2.0);
  advanceEnemyStatus(s.e, 2.0, {});
  EXPECT_FALSE(s.e.Phased);
  EXPECT_EQ(s.e.PhaseTimer, 3.0);
}

TEST(StatusUpkeep, ShieldRegenerationAndCryoLock) {
  for (const double slow : {0.6, 0.4}) {
    Subject s;
    s.def.ShieldHealth = 50;
    s.def.ShieldRegenRate = 10;
    s.e.MaxShield = 50;
    s.e.Shield = 10;
    s.e.SlowAmount = slow;
    s.e.SlowTimer = 5;
    advanceEnemyLateTimers(s.e, 1.0, {.cryoLockDamageMult = 1.5});
    EXPECT_EQ(s.e.Shield, slow >= 0.5 ? 10 : 20) << slow;
  }
}

TEST(StatusUpkeep, AnExpiredSlowUnderGravityTrapRoots) {
  Subject s;
  s.e.SlowAmount = 0.3;
  s.e.SlowTimer = 0.01;
  s.e.GravitySlowed = true;
  advanceEnemyStatus(s.e, 1.0 / 60, {.gravityTrapActive = true});
  EXPECT_EQ(s.e.GravityRootTimer, 0.5);
  EXPECT_FALSE(s.e.GravitySlowed);
  EXPECT_EQ(s.e.SlowAmount, 0.3);
}

TEST(StatusLabelTest, FirstMatchingEffectWins) {
  Subject s;
  EXPECT_TRUE(getNewStatusEffect(s.e).Text.empty());
  s.e.PoisonDamage = 1;
  s.e.PoisonTimer = 1;
  s.e.SlowAmount = 0.6;
  s.e.SlowTimer = 1;
  EXPECT_EQ(getNewStatusEffect(s.e).Text, "FROZEN");
  s.e.SlowAmount = 0.1;
  EXPECT_EQ(getNewStatusEffect(s.e).Text, "POISONED");
}

}  // namespace
}  // namespace lq::gameplay
