#include "internal/data/hero_skills.h"

#include <gtest/gtest.h>

#include "internal/data/heroes.h"
#include "internal/data/init_test_env.h"
#include "internal/data/skills.h"

namespace lq::data {
namespace {

class HeroSkillsTest : public InitializedCatalogueTest {};

TEST_F(HeroSkillsTest, FiveHeroTreesJoinTheStandardOnes) {
  EXPECT_EQ(TowerSkills().size(), 21u);
  const std::pair<const char*, std::int64_t> totals[] = {{"hero_overture", 3900},  {"hero_adagio", 3900},
                                                         {"hero_staccato", 4550},  {"hero_crescendo", 3450},
                                                         {"hero_cacophony", 3900}};
  for (auto [hero, total] : totals) {
    SkillTree tree = GetTowerSkills(hero);
    ASSERT_EQ(tree.size(), 13u) << hero;
    std::int64_t sum = 0;
    for (const SkillDef* node : tree) {
      sum += node->Cost;
      EXPECT_EQ(node->TowerID, hero);
      EXPECT_EQ(node->Tier == 4, node->IsAlternateMode) << node->ID;
    }
    EXPECT_EQ(sum, total) << hero;
    const SkillDef* first = GetSkillDef(std::string(hero) + "_dmg_1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Tier, 1);
    EXPECT_EQ(first->Cost, tree[0]->Cost);
  }
}

TEST_F(HeroSkillsTest, UltimateAndModes) {
  const SkillDef* ult = GetSkillDef("hero_staccato_ult");
  ASSERT_NE(ult, nullptr);
  EXPECT_EQ(ult->Path, "ultimate");
  EXPECT_EQ(ult->Tier, 5);
  EXPECT_EQ(ult->Type, SkillTypeAbility);
  EXPECT_EQ(ult->Cost, 1400);
  EXPECT_EQ(ult->DamageMult, 0);
  EXPECT_FALSE(ult->IsAlternateMode);
  const SkillDef* wall = GetSkillDef("hero_adagio_util_4");
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->ModeID, "ice_wall");
  EXPECT_EQ(wall->ModeSlowAmountMult, 1.5);
  EXPECT_EQ(GetSkillDef("hero_crescendo_dmg_4")->ModeID, "overdrive");
  EXPECT_EQ(GetSkillDef("hero_cacophony_spd_4")->ModeID, "overdrive_chaos");
  EXPECT_EQ(GetSkillDef("hero_staccato_spd_2")->ProjectileSpeedMult, 1.3);
}

}  // namespace
}  // namespace lq::data
