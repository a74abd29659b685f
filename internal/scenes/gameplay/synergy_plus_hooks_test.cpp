// Plus synergies in combat: the kill chain and its lapse, the crit chain's
// reach, chaos marks, the evolved shells' conditions, the plus clocks and
// the prism refraction.
#include <gtest/gtest.h>

#include "internal/scenes/gameplay/synergy_test_util.h"

namespace lq::gameplay::testing {
namespace {

class PlusHooks : public SynergyTest {
 protected:
  Enemy* At(double x, double y, double health) {
    Enemy* e = Spawn("basic", x);
    e->Pos = {x, y};
    e->Health = e->MaxHealth = health;
    return e;
  }
  void PlusGroup(std::string_view id, double x = 470, double y = 370) {
    saves.xp[std::string(id)] = 175;
    UseSaves();
    const auto& types = data::GetSynergyByID(id)->TowerTypes;
    for (std::size_t i = 0; i < types.size(); ++i) {
      members.push_back(Place(types[i], x + 60 * static_cast<double>(i % 2), y + 60 * static_cast<double>(i / 2)));
    }
  }
  std::vector<Tower*> members;
};

TEST_F(PlusHooks, TenKillsStackTheExtinctionBuffToOneAndAHalfThenItLapses) {
  PlusGroup("extinction_event");
  ASSERT_TRUE(scene->anyPlusSynergy());
  Enemy* e = At(900, 100, 10);
  Tower* killer = Place("rapid", 900, 300);  // any credited kill counts
  for (int k = 0; k < 11; ++k) scene->onSynergyPlusKill(*e, killer);
  EXPECT_EQ(scene->complexSynergyFlags.ExtinctionKillChainStacks, 10);
  for (const Tower* t : scene->complexSynergyFlags.ExtinctionTowers) {
    EXPECT_DOUBLE_EQ(t->SynergyPlusExtinctionBuff, 1.5);
  }
  EXPECT_EQ(killer->SynergyPlusExtinctionBuff, 0);
  scene->updateSynergyPlusTimers(1.5);
  EXPECT_EQ(scene->complexSynergyFlags.ExtinctionKillChainStacks, 10);
  scene->updateSynergyPlusTimers(0.5);
  EXPECT_EQ(scene->complexSynergyFlags.ExtinctionKillChainStacks, 0);
  for (const Tower* t : scene->complexSynergyFlags.ExtinctionTowers) EXPECT_EQ(t->SynergyPlusExtinctionBuff, 0);
}

TEST_F(PlusHooks, ACritArmsTheNearestPartnerStrictlyInsideTwoHundred) {
  struct reach {
    double distance;
    bool armed;
  };
  for (const reach r : {reach{199, true}, reach{200, false}}) {
    SetUp();
    Tower* staccato = Place("hero_staccato", 300, 300);
    Tower* sniper = Place("sniper", 300 + r.distance, 300);
    sniper->SynergyPlusCritChain = true;
    scene->grantCritChainToPartner(*staccato);
    EXPECT_EQ(sniper->SynergyPlusCritChainTimer > 0, r.armed) << r.distance;
    if (r.armed) EXPECT_EQ(sniper->SynergyPlusCritChainTimer, 3.0);
  }
}

TEST_F(PlusHooks, ChaosKindsMarkAndActWithTheirCaps) {
  Tower* source = Place("tesla", 300, 300);
  struct damageCase {
    double maxHealth, dealt;
  };
  for (const damageCase c : {damageCase{10000, 200}, damageCase{1000, 50}}) {
    Enemy* e = At(600, 100, c.maxHealth);
    scene->applyChaosEffectToEnemy(*e, 0, source);
    EXPECT_DOUBLE_EQ(c.maxHealth - e->Health, c.dealt);
    EXPECT_EQ(e->ChaosEffectType, 0);
    EXPECT_EQ(e->ChaosEffectTimer, 1.0);
  }
  Enemy* shielded = At(600, 100, 500);
  shielded->Shield = 80;
  scene->applyChaosEffectToEnemy(*shielded, 4, source);
  EXPECT_EQ(shielded->Shield, 0);
  EXPECT_EQ(shielded->Health, 500);
  Enemy* armoured = At(600, 100, 500);
  armoured->Armor = 3;
  scene->applyChaosEffectToEnemy(*armoured, 3, source);
  EXPECT_EQ(armoured->Armor, 0);
  Enemy* guarded = At(600, 100, 500);
  guarded->Invulnerable = true;
  guarded->ChaosEffectType = -1;
  scene->applyChaosEffectToEnemy(*guarded, 0, source);
  EXPECT_EQ(guarded->Health, 500);
  EXPECT_EQ(guarded->ChaosEffectType, -1);
}

TEST_F(PlusHooks, TheEvolvedShellsNeedTheirCondition) {
  Tower* splash = Place("splash", 300, 300);
  const double d = splash->Damage;
  struct shellCase {
    const char* name;
    double health;  // of 1000
    double armour, slow, poison;
    double bonus;  // expected health lost
  };
  const shellCase cases[] = {
      {"siege at exactly half", 500, 0, 0, 0, 0},
      {"siege one below half", 499, 0, 0, 0, 0.75 * d},
  };
  for (const shellCase& c : cases) {
    Enemy* e = At(600, 100, 1000);
    e->Health = c.health;
    scene->applySiegeProtocol(*e, splash);
    EXPECT_NEAR(c.health - e->Health, c.bonus, 1e-9) << c.name;
  }
  Enemy* spent = At(600, 100, 1000);
  spent->PoisonTimer = 2;
  scene->applySeepingRounds(*spent, splash);
  EXPECT_EQ(spent->Health, 1000) << "poison with no damage left";
  Enemy* bare = At(600, 100, 1000);
  scene->applyAPShells(*bare, splash);
  scene->applyChargedShells(*bare, splash);
  EXPECT_EQ(bare->Health, 1000) << "no armour, no slow";
  bare->SlowTimer = 1;
  scene->applyChargedShells(*bare, splash);
  EXPECT_NEAR(1000 - bare->Health, 0.3 * d, 1e-9);
}

TEST_F(PlusHooks, PlusClocksStandStillUntilAPlusRecordExists) {
  Enemy* e = At(600, 100, 1000);
  e->ChaosEffectType = 2;
  e->ChaosEffectTimer = 1.0;
  scene->updateSynergyPlusTimers(5);
  EXPECT_EQ(e->ChaosEffectTimer, 1.0);

  PlusGroup("perpetual_engine");
  ASSERT_TRUE(scene->anyPlusSynergy());
  const std::int64_t before = scene->currency;
  scene->updateSynergyPlusTimers(0.6);
  EXPECT_EQ(e->ChaosEffectType, 2);
  scene->updateSynergyPlusTimers(0.6);
  EXPECT_EQ(e->ChaosEffectType, -1);
  EXPECT_EQ(scene->currency, before + 1);
  scene->updateSynergyPlusTimers(5);  // one payment a tick at most
  EXPECT_EQ(scene->currency, before + 2);
}

TEST_F(PlusHooks, AStunnedEnemyInAPrismFieldRefractsAQuarterOnce) {
  PlusGroup("frozen_prism", 300, 100);
  ASSERT_TRUE(scene->anyPlusSynergy());
  ASSERT_FALSE(scene->prismTowers.empty());
  Enemy* first = At(360, 100, 1000);
  Enemy* second = At(400, 100, 1000);
  second->Shield = 500;
  for (Enemy* e : {first, second}) {
    e->StunTimer = 1;
    e->DamageTakenThisFrame = 100;
  }
  scene->rebuildSpatialGrid();
  scene->updateSynergyPlusTimers(1.0 / 60);
  // The first refracts 25 straight through the second's shield; the second,
  // now marked, does not refract in this tick.
  EXPECT_EQ(second->Health, 975);
  EXPECT_EQ(second->Shield, 500);
  EXPECT_EQ(first->Health, 1000);
  EXPECT_EQ(second->DamageTakenThisFrame, 0);
}

}  // namespace
}  // namespace lq::gameplay::testing
