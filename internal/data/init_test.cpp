#include "internal/data/init.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "internal/data/enemies.h"
#include "internal/data/heroes.h"
#include "internal/data/init_test_env.h"
#include "internal/data/levels.h"
#include "internal/data/skills.h"
#include "internal/data/towers.h"

namespace lq::data {
namespace {

class InitTest : public InitializedCatalogueTest {};

TEST_F(InitTest, StartUpLeavesEveryTableComplete) {
  EXPECT_EQ(TowerTable().size(), 21u);
  EXPECT_EQ(EnemyTable().size(), 32u);
  EXPECT_EQ(TotalLevels(), 15);
  EXPECT_EQ(GetLevel(0).Name, "Grid Alpha");
  EXPECT_EQ(GetLevel(12).Name, "Overflow");
  EXPECT_EQ(Heroes().size(), 5u);
  EXPECT_EQ(GetTowerSkills("tesla").size(), 13u);
}

TEST_F(InitTest, CallingAgainChangesNothing) {
  const TowerDef* pulse = GetTower("pulse");
  const EnemyDef* helix = GetEnemy("boss_helix7");
  Init();
  EXPECT_EQ(TowerTable().size(), 21u);
  EXPECT_EQ(EnemyTable().size(), 32u);
  EXPECT_EQ(TotalLevels(), 15);
  EXPECT_EQ(GetTower("pulse"), pulse);
  EXPECT_EQ(GetEnemy("boss_helix7"), helix);
}

// Enters one more tree after start-up and exits with 0 when its nodes are
// then found. Entering a tree once the skill index exists ends the program,
// so this passes only while start-up leaves the index unbuilt.
[[noreturn]] void enterATreeAfterStartUp() {
  Init();
  std::array<SkillDef, 13> nodes;
  SkillTree pulse = GetTowerSkills("pulse");
  for (std::size_t i = 0; i < nodes.size(); ++i) nodes[i] = *pulse[i];
  AddSkillTree("late_tower", "late_tower", 10, 100, nodes);
  std::exit(GetSkillDef("late_tower_ult") != nullptr ? 0 : 1);
}

TEST(InitDeathTest, StartUpLeavesTheSkillIndexUnbuilt) {
  EXPECT_EXIT(enterATreeAfterStartUp(), ::testing::ExitedWithCode(0), "");
}

// In a fresh process, the very first node lookup after start-up already
// finds the hero trees.
[[noreturn]] void askForAHeroUltimateFirst() {
  Init();
  const SkillDef* ult = GetSkillDef("hero_staccato_ult");
  std::exit(ult != nullptr && ult->Tier == 5 && ult->Cost == 1400 ? 0 : 1);
}

TEST(InitDeathTest, TheFirstSkillLookupFindsTheHeroTrees) {
  EXPECT_EXIT(askForAHeroUltimateFirst(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace lq::data
