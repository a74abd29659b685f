// Evolution paths in force and their bonuses: which modes honour them, how
// paths A and B stack on one member, and plus forms on top.
#include <gtest/gtest.h>

#include "internal/scenes/gameplay/synergy_test_util.h"

namespace lq::gameplay::testing {
namespace {

class EvolutionPaths : public SynergyTest {
 protected:
  void Equip(std::initializer_list<std::string_view> ids) {
    for (std::string_view id : ids) saves.equipped.push_back(data::GetEvolutionPath(id));
    UseSaves();
    scene->loadActiveEvolutionPaths();
  }
};

TEST_F(EvolutionPaths, HivemindBothPathsStackInPathOrder) {
  Equip({"hivemind_a", "hivemind_b"});
  Tower* drone = Place("drone", 400, 400);
  Tower* nexus = Place("nexus", 500, 400);
  ASSERT_EQ(Count("hivemind"), 1);
  ASSERT_EQ(scene->activeSynergies.size(), 1u);
  const data::SynergyDef* def = data::GetSynergyByID("hivemind");
  // The synergy's own effects first, then A's 1.15 and B's 1.1 on the Nexus.
  double ownDamage = 1, ownRange = 1;
  for (const data::SynergyEffect& e : def->Effects) {
    if (e.TowerID == "nexus") {
      if (e.DamageMult > 0) ownDamage *= e.DamageMult;
      if (e.RangeMult > 0) ownRange *= e.RangeMult;
    }
  }
  EXPECT_DOUBLE_EQ(nexus->SynergyDamageMult, ownDamage * 1.15 * 1.1);
  EXPECT_DOUBLE_EQ(nexus->SynergyRangeMult, ownRange * 1.1);
  double droneOwn = 1;
  for (const data::SynergyEffect& e : def->Effects) {
    if (e.TowerID == "drone" && e.DamageMult > 0) droneOwn *= e.DamageMult;
  }
  EXPECT_DOUBLE_EQ(drone->SynergyDamageMult, droneOwn * 1.25);
}

TEST_F(EvolutionPaths, EachInstanceAddsItsBonusOnceAndRebuildsNeverAccumulate) {
  Equip({"viral_storm_b"});
  Tower* tesla = Place("tesla", 400, 400);
  Place("drone", 500, 400);
  ASSERT_EQ(Count("viral_storm"), 1);
  const std::int64_t once = tesla->ChainCount;
  scene->recalculateSynergies();
  scene->recalculateSynergies();
  EXPECT_EQ(tesla->ChainCount, once);
  std::int64_t own = 0;
  for (const data::SynergyEffect& e : data::GetSynergyByID("viral_storm")->Effects) {
    if (e.TowerID == "tesla") own += e.ChainCountBonus + e.DroneExtraChainHops;
  }
  EXPECT_EQ(tesla->ChainCount, tesla->SkillChainCount + own + 1);
}

TEST_F(EvolutionPaths, ModesWithoutPathsIgnoreTheEquippedOnes) {
  for (const GameMode m : {GameMode::Coop, GameMode::Versus, GameMode::Rogue, GameMode::Demo, GameMode::Tutorial,
                           GameMode::TutorialChallenge, GameMode::HeroShowcase}) {
    SetUp();
    scene->gameMode = m;
    Equip({"barrage_protocol_b"});
    Tower* missile = Place("missile", 400, 400);
    Place("pulse", 500, 400);
    EXPECT_DOUBLE_EQ(missile->SynergyRangeMult, 1.0) << static_cast<int>(m);
  }
}

TEST_F(EvolutionPaths, APlusBarrageWithPathBShapesBothMembers) {
  saves.xp["barrage_protocol"] = 175;
  Equip({"barrage_protocol_b"});
  Tower* missile = Place("missile", 400, 400);
  Tower* p1 = Place("pulse", 500, 400);
  Tower* p2 = Place("pulse", 400, 500);
  ASSERT_EQ(Count("barrage_protocol"), 2);
  EXPECT_TRUE(scene->activeSynergies[0].IsPlus);
  EXPECT_EQ(p1->SynergyPlusBarrageInterval, 3);
  EXPECT_EQ(p2->SynergyPlusBarrageInterval, 3);
  EXPECT_EQ(missile->SynergyPlusBarrageInterval, 0);
  EXPECT_NEAR(missile->SynergyFireRateMult, (1.3 * 1.1) * (1.3 * 1.1), 1e-12);
  EXPECT_NEAR(missile->SynergyRangeMult, 1.15 * 1.15, 1e-12);
}

TEST_F(EvolutionPaths, APlusSignalAmplifierWidensItsNexusOnly) {
  saves.xp["signal_amplifier"] = 275;
  UseSaves();
  Tower* pulse = Place("pulse", 400, 400);
  Tower* nexus = Place("nexus", 500, 400);
  ASSERT_EQ(Count("signal_amplifier"), 1);
  EXPECT_NEAR(nexus->SynergyRangeMult, 1.15, 1e-12);
  EXPECT_NEAR(pulse->SynergyRangeMult, 1 + 0.1 * 1.5, 1e-12);
}

TEST(EvolutionPathSlot, NamesSynergyAndPath) {
  data::Init();
  const std::size_t hive = synergyIndexOf(data::GetSynergyByID("hivemind"));
  EXPECT_EQ(evolutionPathSlot("hivemind_a"), (std::pair<std::size_t, std::size_t>{hive, 0}));
  EXPECT_EQ(evolutionPathSlot("hivemind_b"), (std::pair<std::size_t, std::size_t>{hive, 1}));
  EXPECT_EQ(evolutionPathSlot("hivemind_c").first, data::SynergyCount);
  EXPECT_EQ(evolutionPathSlot("hivemind").first, data::SynergyCount);
  EXPECT_EQ(evolutionPathSlot("").first, data::SynergyCount);
}

}  // namespace
}  // namespace lq::gameplay::testing
