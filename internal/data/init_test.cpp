#include "internal/data/init.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "internal/data/challenges.h"
#include "internal/data/coop_campaign.h"
#include "internal/data/enemies.h"
#include "internal/data/evolution_paths.h"
#include "internal/data/mastery.h"
#include "internal/data/training.h"
#include "internal/data/versus.h"
#include "internal/data/versus_live.h"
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

// Each start-up routine leaves its table filled: a step that went missing
// shows up here as an empty or short table.
TEST_F(InitTest, StartUpRoutinesCompleteTheirTables) {
  EXPECT_EQ(TowerSkills().size(), 21u);
  EXPECT_EQ(EvolutionPaths().size(), 100u);
  EXPECT_EQ(ChallengeIndexSize(), 25u);
  EXPECT_EQ(MasteryChallengeCount(), 75u);
  EXPECT_EQ(TrainingLessons().size(), 22u);
  for (const auto& [id, tower] : TowerTable()) EXPECT_NE(tower->FrequencyBand, FrequencyBand::None) << id;
  std::vector<CoopMissionDef> operations = AllCoopMissions();
  EXPECT_EQ(std::count_if(operations.begin(), operations.end(), [](auto& m) { return m.FullyAuthored; }), 4);
  EXPECT_EQ(operations[3].Waves.size(), 12u);
  EXPECT_EQ(operations[11].Name, "Two Voices");
  std::optional<LevelDef> versus = GetVersusLevel(200);
  ASSERT_TRUE(versus.has_value());
  EXPECT_EQ(versus->StartingCurrency, DefaultProductionVersusRules().StartingCurrency);
  EXPECT_EQ(versus->StartingLives, DefaultProductionVersusRules().StartingIntegrity);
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
