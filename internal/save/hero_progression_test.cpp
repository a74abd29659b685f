#include "internal/save/hero_progression.h"

#include <gtest/gtest.h>

#include "internal/save/progression_test_util.h"

namespace lq::save {
namespace {

using namespace testing;

TEST(HeroRules, LevelsFollowTheSquareRootOfExperience) {
  const std::vector<std::pair<std::int64_t, std::int64_t>> cases = {{-50, 1},
                                                                    {0, 1},
                                                                    {399, 1},
                                                                    {400, 2},
                                                                    {899, 2},
                                                                    {900, 3},
                                                                    {2500, 5},
                                                                    {39999, 19},
                                                                    {40000, 20},
                                                                    {1000000, 20},
                                                                    {std::numeric_limits<std::int64_t>::max(), 20}};
  for (const auto& [xp, level] : cases) EXPECT_EQ(heroLevelFromXP(xp), level) << xp;
}

using HeroProgressionTest = ProgressionTest;

TEST_F(HeroProgressionTest, ExperienceSkillsAndSelection) {
  auto addXP = [](std::int64_t n) {
    return [=](Manager& m) {
      m.AddHeroXP("hero_adagio", n);
      return Show(m.GetHeroXP("hero_adagio")) + " L" + Show(m.GetHeroLevel("hero_adagio"));
    };
  };
  auto unlock = [](std::string_view skill) {
    return [=](Manager& m) { return Show(m.UnlockHeroSkill("hero_adagio", skill)); };
  };
  auto select = [](std::string_view hero) {
    return [=](Manager& m) {
      m.SetSelectedHero(hero);
      return m.GetSelectedHero();
    };
  };
  RunSteps(*manager,
           {
               {"GetHeroLevel(hero_adagio)", [](Manager& m) { return Show(m.GetHeroLevel("hero_adagio")); }, "1", 0},
               {"GetSelectedHero()", [](Manager& m) { return m.GetSelectedHero(); }, "", 0},
               {"AddHeroXP(0)", addXP(0), "0 L1", 1},
               {"AddHeroXP(900)", addXP(900), "900 L3", 1},
               {"AddHeroXP(-1000)", addXP(-1000), "-100 L1", 1},
               {"UnlockHeroSkill(ha_dmg_1)", unlock("ha_dmg_1"), "true", 1},
               {"UnlockHeroSkill(ha_dmg_1) again", unlock("ha_dmg_1"), "false", 0},
               {"UnlockHeroSkill(ha_spd_1)", unlock("ha_spd_1"), "true", 1},
               {"GetHeroSkills(hero_adagio)", [](Manager& m) { return Show(m.GetHeroSkills("hero_adagio")); },
                R"(["ha_dmg_1", "ha_spd_1"])", 0},
               {"IsHeroSkillUnlocked(hero_overture, ha_dmg_1)",
                [](Manager& m) { return Show(m.IsHeroSkillUnlocked("hero_overture", "ha_dmg_1")); }, "false", 0},
               {"SetSelectedHero(hero_staccato)", select("hero_staccato"), "hero_staccato", 1},
               {"SetSelectedHero(hero_staccato) again", select("hero_staccato"), "hero_staccato", 1},
           });
  std::vector<std::string> copy = manager->GetHeroSkills("hero_adagio");
  copy.clear();
  EXPECT_EQ(manager->GetHeroSkills("hero_adagio").size(), 2u);
}

}  // namespace
}  // namespace lq::save
