// The complex synergies on the battlefield: the Extinction Event's pulse and
// chain, the Dead Zone's field, the Convergence Beam's focus, the Omega
// charge and the Perpetual Engine's pay, each formed by real placements.
#include <gtest/gtest.h>

#include <cmath>

#include "internal/scenes/gameplay/synergy_test_util.h"
#include "internal/scenes/gameplay/tower_modes.h"

namespace lq::gameplay::testing {
namespace {

class ComplexSynergies : public SynergyTest {
 protected:
  // Four towers of a complex group on a 60-unit square around (500, 400).
  void PlaceGroup(std::string_view id) {
    const auto& types = data::GetSynergyByID(id)->TowerTypes;
    for (std::size_t i = 0; i < types.size(); ++i) {
      members.push_back(Place(types[i], 470 + 60 * static_cast<double>(i % 2), 370 + 60 * static_cast<double>(i / 2)));
    }
  }
  Enemy* At(double x, double y, double health) {
    Enemy* e = Spawn("basic", x);
    e->Pos = {x, y};
    e->Health = e->MaxHealth = health;
    return e;
  }

  std::vector<Tower*> members;
};

TEST_F(ComplexSynergies, ExtinctionChainsThroughTheEnemiesItKills) {
  PlaceGroup("extinction_event");
  ASSERT_TRUE(scene->complexSynergyFlags.ExtinctionActive);
  Enemy* weak = At(500, 400, 40);
  Enemy* strong = At(530, 400, 100);
  scene->rebuildSpatialGrid();

  scene->updateExtinctionEvent(7.99);
  EXPECT_EQ(weak->Health, 40);
  // Pass 0 kills the weak one and leaves the strong at 50; in pass 1 the
  // weak one's blast kills the strong, which blasts in pass 2.
  scene->updateExtinctionEvent(0.01);
  EXPECT_TRUE(weak->Dead);
  EXPECT_TRUE(strong->Dead);
  EXPECT_LE(strong->Health, 0);
  EXPECT_NEAR(scene->complexSynergyFlags.ExtinctionTimer, 0, 1e-12);
}

TEST_F(ComplexSynergies, ExtinctionSparesPhasedEnemiesAndARebuildRestartsItsClock) {
  PlaceGroup("extinction_event");
  Enemy* phased = At(500, 400, 40);
  phased->Phased = true;
  scene->rebuildSpatialGrid();
  scene->updateExtinctionEvent(7);
  scene->recalculateSynergies();
  scene->updateExtinctionEvent(7);
  EXPECT_NEAR(scene->complexSynergyFlags.ExtinctionTimer, 7, 1e-12);
  scene->updateExtinctionEvent(1);
  EXPECT_EQ(phased->Health, 40);
  EXPECT_FALSE(phased->Dead);
}

TEST_F(ComplexSynergies, TheDeadZoneTightensWithTimeInsideAndLetsGoOutside) {
  PlaceGroup("dead_zone");
  ASSERT_TRUE(scene->complexSynergyFlags.DeadZoneActive);
  const geom::Vec2 c = scene->complexSynergyFlags.DeadZoneCenter;
  Enemy* e = At(c.X, c.Y, 1e9);
  scene->rebuildSpatialGrid();
  for (int s = 0; s < 10; ++s) scene->updateDeadZone(1.0);
  EXPECT_DOUBLE_EQ(e->SlowAmount, 0.5);
  EXPECT_DOUBLE_EQ(e->PoisonDamage, 30);
  for (int s = 0; s < 8; ++s) scene->updateDeadZone(1.0);
  EXPECT_DOUBLE_EQ(e->SlowAmount, 0.9);

  // Six seconds inside take three outside to wear off.
  e->DeadZoneTime = 6;
  e->Pos = {c.X + scene->complexSynergyFlags.DeadZoneRadius + 1, c.Y};
  scene->rebuildSpatialGrid();
  scene->updateDeadZone(1.0);
  scene->updateDeadZone(1.0);
  EXPECT_EQ(e->DeadZoneTime, 2);
  scene->updateDeadZone(1.0);
  EXPECT_EQ(e->DeadZoneTime, 0);
}

TEST_F(ComplexSynergies, TwoConvergenceBeamsStripAndBurnButABossKeepsItsGuard) {
  PlaceGroup("convergence_beam");
  members[2]->ActiveMode = ParseTowerMode("freeze_ray").first;
  scene->recalculateSynergies();
  ASSERT_TRUE(scene->complexSynergyFlags.ConvergenceActive);
  Enemy* grunt = At(500, 300, 1000);
  grunt->Armor = 4;
  grunt->Shield = 30;
  Enemy* boss = Spawn("boss_helix7", 500);
  boss->Pos = {500, 320};
  const double bossShield = boss->Shield = 50;
  for (Tower* t : members) t->CoolDown = 0;

  // One beam alone does nothing; a member still cooling down does not count.
  members[0]->Target = grunt;
  scene->updateConvergenceBeam(1.0);
  EXPECT_EQ(grunt->Shield, 30);
  members[1]->Target = grunt;
  members[1]->CoolDown = 0.1;
  scene->updateConvergenceBeam(1.0);
  EXPECT_EQ(grunt->Shield, 30);

  members[1]->CoolDown = 0;
  scene->updateConvergenceBeam(0.5);
  EXPECT_EQ(grunt->Shield, 0);
  EXPECT_EQ(grunt->Armor, 0);
  EXPECT_TRUE(grunt->ShieldDisrupted);
  EXPECT_NEAR(grunt->Health, 1000 - 2 * 1000 * 0.02 * 0.5, 1e-9);

  members[0]->Target = members[1]->Target = boss;
  boss->Armor = 3;
  const double health = boss->Health;
  scene->updateConvergenceBeam(0.5);
  EXPECT_FALSE(boss->ShieldDisrupted);
  EXPECT_EQ(boss->Armor, 3);
  EXPECT_LT(boss->Health + boss->Shield, health + bossShield);
}

TEST_F(ComplexSynergies, OmegaChargesFullInFourHundredSecondsUnlessReady) {
  const auto& types = data::GetSynergyByID("omega_protocol")->TowerTypes;
  for (std::size_t i = 0; i < types.size(); ++i) {
    const double a = 2 * M_PI * static_cast<double>(i) / static_cast<double>(types.size());
    members.push_back(Place(types[i], 700 + 105 * std::cos(a), 500 + 105 * std::sin(a)));
  }
  ASSERT_TRUE(scene->complexSynergyFlags.OmegaActive);
  Tower* ready = members[1];
  ready->UltReady = true;
  ready->UltCharge = 0.5;
  for (int i = 0; i < 3; ++i) scene->updateComplexSynergies(100);
  EXPECT_DOUBLE_EQ(members[0]->UltCharge, 0.75);
  EXPECT_FALSE(members[0]->UltReady);
  scene->updateComplexSynergies(100);
  EXPECT_EQ(members[0]->UltCharge, 1.0);
  EXPECT_TRUE(members[0]->UltReady);
  EXPECT_EQ(ready->UltCharge, 0.5);
}

TEST_F(ComplexSynergies, APerpetualTempoPulsePaysFiveOutsideTheWaveTally) {
  PlaceGroup("perpetual_engine");
  ASSERT_TRUE(scene->complexSynergyFlags.PerpetualActive);
  const std::int64_t before = scene->currency;
  const std::int64_t income = scene->currentWaveIncome;
  scene->OnPerpetualTempoPulse(0);
  EXPECT_EQ(scene->currency, before + 5);
  EXPECT_EQ(scene->currentWaveIncome, income);

  // The Tempo tower's own pulses pay through the combat's hooks.
  for (int tick = 0; tick < 600; ++tick) {
    scene->time += 1.0 / 60;
    scene->updateTowers(1.0 / 60);
  }
  EXPECT_GT(scene->currency, before + 5);
  EXPECT_EQ((scene->currency - before) % 5, 0);
}

}  // namespace
}  // namespace lq::gameplay::testing
