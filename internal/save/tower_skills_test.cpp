#include "internal/save/tower_skills.h"

#include <gtest/gtest.h>

#include "internal/save/firing_modes.h"
#include "internal/save/progression_test_util.h"
#include "internal/save/tower_skill_count.h"

namespace lq::save {
namespace {

using namespace testing;

using SkillTrees = ProgressionTest;

auto buy(std::string_view tower, std::string_view skill) {
  return [=](Manager& m) {
    const bool bought = m.UnlockSkill(tower, skill);
    return Show(bought) + " " + Show(m.GetCrystals());
  };
}
auto refund(std::string_view tower, std::string_view skill) {
  return [=](Manager& m) {
    const bool refunded = m.RefundSkill(tower, skill);
    return Show(refunded) + " " + Show(m.GetCrystals());
  };
}
void SetSkills(PlayerData& d, std::string_view tower, std::vector<std::string> skills) {
  (*d.UnlockedSkills)[std::string(tower)] = std::move(skills);
}

TEST_F(SkillTrees, BuyingNeedsThePathsLowerTierAndThePrice) {
  Given([](PlayerData& d) { d.Crystals = 1150; });
  RunSteps(*manager,
           {
               {"UnlockSkill(pulse, pulse_dmg_2)", buy("pulse", "pulse_dmg_2"), "false 1150", 0},
               {"UnlockSkill(pulse, pulse_dmg_1)", buy("pulse", "pulse_dmg_1"), "true 1100", 1},
               {"UnlockSkill(pulse, pulse_dmg_1) again", buy("pulse", "pulse_dmg_1"), "false 1100", 0},
               {"HasSkillPrerequisite(pulse, pulse_dmg_1)",
                [](Manager& m) { return Show(m.HasSkillPrerequisite("pulse", "pulse_dmg_1")); }, "false", 0},
               {"UnlockSkill(pulse, pulse_dmg_2)", buy("pulse", "pulse_dmg_2"), "true 1000", 1},
               {"UnlockSkill(pulse, pulse_dmg_3)", buy("pulse", "pulse_dmg_3"), "true 800", 1},
               {"UnlockSkill(pulse, pulse_dmg_4)", buy("pulse", "pulse_dmg_4"), "true 400", 1},
               {"CanUnlockSkill(pulse, pulse_ult)",
                [](Manager& m) { return Show(m.CanUnlockSkill("pulse", "pulse_ult")); }, "false", 0},
               {"UnlockSkill(pulse, no_such_skill)", buy("pulse", "no_such_skill"), "false 400", 0},
               // Locked standard towers buy nothing; heroes need no unlock.
               {"UnlockSkill(tempo, tempo_dmg_1)", buy("tempo", "tempo_dmg_1"), "false 400", 0},
               {"HasSkillPrerequisite(tempo, tempo_dmg_1)",
                [](Manager& m) { return Show(m.HasSkillPrerequisite("tempo", "tempo_dmg_1")); }, "false", 0},
               {"UnlockSkill(hero_adagio, hero_adagio_dmg_1)", buy("hero_adagio", "hero_adagio_dmg_1"), "true 340", 1},
               {"GetHeroSkills(hero_adagio)", [](Manager& m) { return Show(m.GetHeroSkills("hero_adagio")); },
                R"(["hero_adagio_dmg_1"])", 0},
               {"GetHighestTierInPath(pulse, damage)",
                [](Manager& m) { return Show(m.GetHighestTierInPath("pulse", "damage")); }, "4", 0},
               {"GetHighestTierInPath(pulse, speed)",
                [](Manager& m) { return Show(m.GetHighestTierInPath("pulse", "speed")); }, "0", 0},
               {"GetTotalSkillInvestment(pulse)", [](Manager& m) { return Show(m.GetTotalSkillInvestment("pulse")); },
                "750", 0},
               {"RefundSkill(pulse, pulse_spd_1)", refund("pulse", "pulse_spd_1"), "false 340", 0},
           });
}

TEST_F(SkillTrees, ARefundTakesTheHigherTiersAndALoneUltimate) {
  Given([](PlayerData& d) {
    SetSkills(d, "pulse", {"pulse_dmg_1", "pulse_dmg_2", "pulse_dmg_3", "pulse_dmg_4", "pulse_ult"});
    SetSkills(d, "rapid", {"rapid_dmg_1", "rapid_dmg_2", "rapid_dmg_3", "rapid_dmg_4", "rapid_spd_4", "rapid_ult"});
    (*d.ActiveModes)["rapid"] = "minigun";
  });
  RunSteps(*manager, {
                         {"RefundSkill(pulse, pulse_dmg_1)", refund("pulse", "pulse_dmg_1"), "true 1750", 1},
                         {"GetUnlockedSkillsForTower(pulse)",
                          [](Manager& m) { return Show(m.GetUnlockedSkillsForTower("pulse")); }, "[]", 0},
                         // Another tier-4 node keeps the ultimate.
                         {"RefundSkill(rapid, rapid_dmg_1)", refund("rapid", "rapid_dmg_1"), "true 2500", 1},
                         {"GetUnlockedSkillsForTower(rapid)",
                          [](Manager& m) { return Show(m.GetUnlockedSkillsForTower("rapid")); },
                          R"(["rapid_spd_4", "rapid_ult"])", 0},
                         {"RefundSkill(rapid, rapid_spd_4)", refund("rapid", "rapid_spd_4"), "true 3900", 1},
                         {"GetActiveMode(rapid)", [](Manager& m) { return m.GetActiveMode("rapid"); }, "", 0},
                     });
}

TEST_F(SkillTrees, RefundingAModeClearsItOnlyWhenActive) {
  Given([](PlayerData& d) {
    SetSkills(d, "pulse", {"pulse_util_4", "pulse_spd_4"});
    (*d.ActiveModes)["pulse"] = "sniper";
  });
  EXPECT_TRUE(manager->RefundSkill("pulse", "pulse_spd_4"));
  EXPECT_EQ(manager->GetActiveMode("pulse"), "sniper");
  EXPECT_TRUE(manager->RefundSkill("pulse", "pulse_util_4"));
  EXPECT_EQ(manager->GetActiveMode("pulse"), "");
}

TEST_F(SkillTrees, AHerosNodesCountOnceFromEitherList) {
  Given([](PlayerData& d) {
    d.HeroSkills.emplace();
    (*d.HeroSkills)["hero_adagio"] = std::vector<std::string>{"hero_adagio_dmg_1", "hero_adagio_spd_1"};
    SetSkills(d, "hero_adagio", {"hero_adagio_dmg_1", "hero_adagio_util_1"});
    SetSkills(d, "pulse", {"pulse_dmg_1", "pulse_dmg_1"});
    SetSkills(d, "not_a_tower", {"pulse_dmg_1"});
  });
  EXPECT_EQ(manager->GetUnlockedSkillsForTower("hero_adagio"),
            (std::vector<std::string>{"hero_adagio_dmg_1", "hero_adagio_spd_1", "hero_adagio_util_1"}));
  EXPECT_TRUE(manager->IsSkillUnlocked("hero_adagio", "hero_adagio_util_1"));
  EXPECT_EQ(manager->GetUnlockedSkillsForTower("pulse").size(), 2u);
  EXPECT_EQ(manager->GetTotalSkillInvestment("hero_adagio"), 180);
  EXPECT_EQ(manager->CountUnlockedTowerSkills(), 5);
  // The hero's refund takes the node from its hero list first.
  EXPECT_TRUE(manager->RefundSkill("hero_adagio", "hero_adagio_dmg_1"));
  EXPECT_EQ(manager->GetHeroSkills("hero_adagio"), (std::vector<std::string>{"hero_adagio_spd_1"}));
  EXPECT_TRUE(manager->IsSkillUnlocked("hero_adagio", "hero_adagio_dmg_1"));
}

TEST_F(SkillTrees, CountingMatchesTheListsAndStartsAtZero) {
  EXPECT_EQ(manager->CountUnlockedTowerSkills(), 0);
  Given([](PlayerData& d) {
    SetSkills(d, "pulse", {"pulse_dmg_1", "pulse_dmg_2"});
    d.HeroSkills.emplace();
    (*d.HeroSkills)["hero_adagio"] = std::vector<std::string>{"hero_adagio_dmg_1"};
  });
  EXPECT_EQ(manager->CountUnlockedTowerSkills(), 3);
}

using FiringModesTest = ProgressionTest;

TEST_F(FiringModesTest, ModesNeedTheirNodeAndTargetingStoresOnlyChoices) {
  auto mode = [](std::string_view m) {
    return [=](Manager& mgr) {
      mgr.SetActiveMode("pulse", m);
      return mgr.GetActiveMode("pulse");
    };
  };
  auto targeting = [](data::TargetMode t, std::int8_t filter) {
    return [=](Manager& m) {
      m.SetTargetingMode("pulse", t, filter);
      const auto [stored, storedFilter] = m.GetTargetingMode("pulse");
      return Show(static_cast<std::int64_t>(stored)) + " " + Show(storedFilter);
    };
  };
  RunSteps(*manager, {
                         {"SetActiveMode(pulse, overclock) unowned", mode("overclock"), "", 0},
                         {"SetActiveMode(pulse, \"\")", mode(""), "", 1},
                         {"SetTargetingMode(pulse, STRONGEST, 0)", targeting(data::TargetMode::Strongest, 0), "2 0", 1},
                         {"SetTargetingMode(pulse, DEFAULT, 3)", targeting(data::TargetMode::Default, 3), "-1 3", 1},
                     });
  Given([](PlayerData& d) { SetSkills(d, "pulse", {"pulse_spd_4", "pulse_util_4"}); });
  RunSteps(*manager, {
                         {"SetActiveMode(pulse, overclock)", mode("overclock"), "overclock", 1},
                         {"SetActiveMode(pulse, overclock) again", mode("overclock"), "overclock", 1},
                         {"GetUnlockedModes(pulse)", [](Manager& m) { return Show(m.GetUnlockedModes("pulse")); },
                          R"(["overclock", "sniper"])", 0},
                     });
  EXPECT_TRUE(manager->ReadProfile([](const PlayerData& d) { return d.TargetingModes->empty(); }));
}

TEST_F(FiringModesTest, ManualTargetingUnlocksAtThreeHundredCrystalsInvested) {
  Given([](PlayerData& d) { SetSkills(d, "pulse", {"pulse_dmg_1", "pulse_util_1", "pulse_spd_1", "pulse_dmg_2"}); });
  EXPECT_FALSE(manager->IsManualTargetingUnlocked("pulse"));
  Given([](PlayerData& d) { (*d.UnlockedSkills)["pulse"]->push_back("pulse_util_2"); });
  EXPECT_TRUE(manager->IsManualTargetingUnlocked("pulse"));
}

}  // namespace
}  // namespace lq::save
