#include "internal/data/skills.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "base/testing/alloc_counter.h"
#include "internal/data/init_test_env.h"

namespace lq::data {
namespace {

class SkillsTest : public InitializedCatalogueTest {};

// A tree that keeps every rule; tests break one rule at a time.
std::array<SkillDef, 13> ValidTree() {
  std::array<SkillDef, 13> nodes;
  for (int i = 0; i < 12; ++i) {
    nodes[i] = (i % 4 == 3) ? ModeSkill("Mode", "mode_" + std::to_string(i), "Toggle", {})
                            : StatSkill("Stat", "+10% damage", {.DamageMult = 1.1});
  }
  nodes[12] = UltimateSkill("FINALE", "Ultimate: everything");
  return nodes;
}

TEST_F(SkillsTest, TowerWithoutATreeHasAnEmptyList) {
  EXPECT_TRUE(GetTowerSkills("").empty());
  EXPECT_TRUE(GetTowerSkills("no_such_tower").empty());
  EXPECT_EQ(GetTowerSkills("pulse").size(), 13u);
}

TEST_F(SkillsTest, FindsNodesByPathAndTier) {
  SkillTree tree = GetTowerSkills("slowing");
  EXPECT_EQ(FindSkillNode(tree, "utility", 4)->ID, "slow_util_4");
  EXPECT_EQ(FindSkillNode(tree, "ultimate", 5)->ID, "slow_ult");
  EXPECT_EQ(FindSkillNode(tree, "utility", 5), nullptr);
  EXPECT_EQ(FindSkillNode(tree, "damage", 0), nullptr);
  EXPECT_EQ(FindSkillNode({}, "damage", 1), nullptr);
}

TEST_F(SkillsTest, UnknownNodeIdentifiersYieldNothing) {
  EXPECT_EQ(GetSkillDef("pulse_dmg_5"), nullptr);
  EXPECT_EQ(GetSkillDef("slowing_dmg_1"), nullptr);  // the tree's prefix is "slow"
  EXPECT_EQ(GetSkillDef(""), nullptr);
}

TEST_F(SkillsTest, LookupsAllocateNothing) {
  SkillIndex();  // built before the probe: the first call may allocate
  base::testing::AllocationProbe probe;
  const SkillDef* hit = GetSkillDef("sentinel_spd_4");
  const SkillDef* miss = GetSkillDef("sentinel_spd_9_not_a_node");
  const SkillDef* ultimate = FindSkillNode(GetTowerSkills("sentinel"), "ultimate", 5);
  EXPECT_EQ(probe.Count(), 0u);
  EXPECT_EQ(ultimate, GetSkillDef("sentinel_ult"));
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->ModeID, "contain_plus");
  EXPECT_EQ(miss, nullptr);
}

TEST_F(SkillsTest, EveryCallerSharesOneIndex) {
  std::vector<const SkillIndexMap*> seen(8);
  std::vector<std::jthread> threads;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    threads.emplace_back([&seen, i] { seen[i] = &SkillIndex(); });
  }
  threads.clear();
  for (const SkillIndexMap* index : seen) EXPECT_EQ(index, &SkillIndex());
  std::size_t nodes = 0;
  for (const auto& [tower, tree] : TowerSkills()) nodes += tree.size();
  EXPECT_EQ(SkillIndex().size(), nodes);
}

TEST(SkillIndexBuilderTest, IndexesEveryNodeOfTheTableAsItStands) {
  SkillDef a{.ID = "a_dmg_1"}, b{.ID = "b_ult"}, c{.ID = "b_dmg_1"};
  TowerSkillTable table = {{"a", {&a}}, {"b", {&b, &c}}};
  SkillIndexMap index = BuildSkillIndex(table);
  ASSERT_EQ(index.size(), 3u);
  EXPECT_EQ(index.at("a_dmg_1"), &a);
  EXPECT_EQ(index.at("b_ult"), &b);
  EXPECT_EQ(index.at("b_dmg_1"), &c);
  EXPECT_TRUE(BuildSkillIndex({}).empty());
}

using SkillsDeathTest = SkillsTest;

TEST_F(SkillsDeathTest, TreesThatBreakTheRulesStopStartUp) {
  {
    auto nodes = ValidTree();
    nodes[2] = ModeSkill("Early", "early", "Toggle", {});
    EXPECT_DEATH(AddSkillTree("test_tower", "test", 10, 100, nodes),
                 "test_dmg_3 is a mode below tier 4");
  }
  {
    auto nodes = ValidTree();
    nodes[12] = AbilitySkill("LOUD", "Ultimate: loud", {.DamageMult = 3});
    EXPECT_DEATH(AddSkillTree("test_tower", "test", 10, 100, nodes),
                 "test_ult must be an ability without effect values");
  }
  {
    auto nodes = ValidTree();
    nodes[7].IsAlternateMode = false;
    EXPECT_DEATH(AddSkillTree("test_tower", "test", 10, 100, nodes),
                 "test_util_4 mixes up mode and category");
  }
  EXPECT_DEATH(AddSkillTree("pulse", "test", 10, 100, ValidTree()), "\"pulse\": entered twice");
  EXPECT_DEATH(AddSkillTree("test_tower", "pulse", 10, 100, ValidTree()),
               "pulse_dmg_1 is already taken");
}

TEST_F(SkillsDeathTest, TreesEnteredAfterTheIndexWouldBeMissedSoStopStartUp) {
  EXPECT_DEATH(
      {
        SkillIndex();
        AddSkillTree("late_tower", "late", 10, 100, ValidTree());
      },
      "entered after the skill index was built");
}

}  // namespace
}  // namespace lq::data
