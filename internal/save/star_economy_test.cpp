#include "internal/save/star_economy.h"

#include <gtest/gtest.h>

#include "internal/save/aria_abilities.h"
#include "internal/save/progression_test_util.h"

namespace lq::save {
namespace {

using namespace testing;

using StarEconomyTest = ProgressionTest;

auto buy(std::string_view id) {
  return [=](Manager& m) {
    const bool bought = m.UnlockStarUpgrade(id);
    return Show(bought) + " " + Show(m.GetAvailableStars());
  };
}
auto refund(std::string_view id) {
  return [=](Manager& m) {
    const bool refunded = m.RefundStarUpgrade(id);
    return Show(refunded) + " " + Show(m.GetAvailableStars());
  };
}
auto bonus(std::int64_t n) {
  return [=](Manager& m) {
    m.AddBonusStars(n);
    return Show(m.GetAvailableStars());
  };
}
void Own(PlayerData& d, std::initializer_list<std::string_view> ids) {
  for (std::string_view id : ids) (*d.StarUpgrades)[std::string(id)] = true;
}

TEST_F(StarEconomyTest, BuyingAndRefundingMoveOnlyTheDerivedBalance) {
  RunSteps(*manager, {
                         {"CanUnlockStarUpgrade(star_res_1)",
                          [](Manager& m) { return Show(m.CanUnlockStarUpgrade("star_res_1")); }, "false", 0},
                         {"AddBonusStars(1)", bonus(1), "1", 1},
                         {"UnlockStarUpgrade(star_res_1) at 1 star", buy("star_res_1"), "false 1", 0},
                         {"AddBonusStars(1)", bonus(1), "2", 1},
                         {"UnlockStarUpgrade(star_res_1) at 2 stars", buy("star_res_1"), "true 0", 1},
                         {"AddBonusStars(100)", bonus(100), "100", 1},
                         {"UnlockStarUpgrade(star_dmg_2) first", buy("star_dmg_2"), "false 100", 0},
                         {"UnlockStarUpgrade(star_dmg_1)", buy("star_dmg_1"), "true 97", 1},
                         {"UnlockStarUpgrade(star_dmg_2)", buy("star_dmg_2"), "true 90", 1},
                         {"UnlockStarUpgrade(star_dmg_3)", buy("star_dmg_3"), "true 75", 1},
                         {"RefundStarUpgrade(star_dmg_1) with tiers 1-3", refund("star_dmg_1"), "true 100", 1},
                         {"RefundStarUpgrade(star_dmg_1) again", refund("star_dmg_1"), "false 100", 0},
                         {"GetSpentStars()", [](Manager& m) { return Show(m.GetSpentStars()); }, "2", 0},
                         {"RefundAllStarUpgrades()",
                          [](Manager& m) {
                            m.RefundAllStarUpgrades();
                            return Show(m.GetSpentStars());
                          },
                          "0", 1},
                         {"RefundAllStarUpgrades() with nothing owned",
                          [](Manager& m) {
                            m.RefundAllStarUpgrades();
                            return Show(m.GetStarUpgradesMap().size());
                          },
                          "0", 1},
                         // Earned stars fell under what is owned: nothing more can be bought.
                         {"UnlockStarUpgrade(star_rng_1)", buy("star_rng_1"), "true 99", 1},
                         {"AddBonusStars(-100)", bonus(-100), "-1", 1},
                         {"UnlockStarUpgrade(star_fr_1) in debt", buy("star_fr_1"), "false -1", 0},
                     });
}

TEST_F(StarEconomyTest, TowerModsFoldTheOwnedTowerUpgrades) {
  EXPECT_EQ(manager->GetStarTowerMods(), data::TowerStarMods{});
  Given([](PlayerData& d) { Own(d, {"star_dmg_1", "star_dmg_2", "star_int_1", "star_int_2", "star_dc_1"}); });
  const data::TowerStarMods mods = manager->GetStarTowerMods();
  EXPECT_EQ(mods.DamageMult, 1.1340000000000001);
  EXPECT_EQ(mods.BonusLives, 3);
  EXPECT_EQ(mods.RangeMult, 1.0);
}

TEST_F(StarEconomyTest, TheFreeRepriseCostsNothingAndStaysOnceTheIntroWasSeen) {
  Given([](PlayerData& d) {
    d.BonusStars = 10;
    Own(d, {"star_rp_1", "star_dc_1", "not_an_upgrade"});
  });
  EXPECT_EQ(manager->GetSpentStars(), 6);
  EXPECT_EQ(manager->GetARIAStarsSpent(), 6);
  manager->MarkTransmissionSeen(kRepriseIntroMark);
  EXPECT_EQ(manager->GetSpentStars(), 4);
  EXPECT_EQ(manager->GetARIAStarsSpent(), 4);
  EXPECT_FALSE(manager->RefundStarUpgrade("star_rp_1"));
  EXPECT_FALSE(manager->RefundStarUpgrade("not_an_upgrade"));
  Given([](PlayerData& d) { d.ARIASlots = {1, 3, 0, 5}; });
  manager->RefundAllStarUpgrades();
  EXPECT_EQ(manager->GetStarUpgradesMap(), (HashMap<std::string, bool>{{"star_rp_1", true}}));
  EXPECT_EQ(manager->GetARIASlots(), (std::array<data::ARIAAbilityType, 4>{}));
}

TEST(StarRules, ARefundCascadesOnlyThroughOwnedDefinedPrerequisites) {
  data::Init();
  PlayerData d = defaultPlayerData();
  Own(d, {"star_res_1", "star_res_2", "star_res_4", "star_fr_1"});
  (*d.StarUpgrades)["star_res_3"] = false;
  EXPECT_TRUE(refundStarUpgradeLocked(d, "star_res_1"));
  // star_res_4 hangs on star_res_3, which is not owned: it stays.
  EXPECT_EQ(*d.StarUpgrades,
            (HashMap<std::string, bool>{{"star_res_3", false}, {"star_res_4", true}, {"star_fr_1", true}}));
}

using ARIASlots = ProgressionTest;

TEST_F(ARIASlots, AnAbilitySitsInOneSlotAndRepriseInNone) {
  auto set = [](std::int64_t slot, data::ARIAAbilityType ability) {
    return [=](Manager& m) {
      m.SetARIASlot(slot, ability);
      return Show(m.GetARIASlots());
    };
  };
  RunSteps(*manager, {
                         {"SetARIASlot(0, 1)", set(0, 1), "[1, 0, 0, 0]", 1},
                         {"SetARIASlot(2, 1)", set(2, 1), "[0, 0, 1, 0]", 1},
                         {"SetARIASlot(2, 1) again", set(2, 1), "[0, 0, 1, 0]", 1},
                         {"SetARIASlot(1, 3)", set(1, 3), "[0, 3, 1, 0]", 1},
                         {"SetARIASlot(1, 0)", set(1, 0), "[0, 0, 1, 0]", 1},
                         {"SetARIASlot(4, 2)", set(4, 2), "[0, 0, 1, 0]", 0},
                         {"SetARIASlot(-1, 2)", set(-1, 2), "[0, 0, 1, 0]", 0},
                         {"SetARIASlot(0, Reprise)", set(0, data::ARIAReprise), "[0, 0, 1, 0]", 0},
                         {"GrantFreeReprise()",
                          [](Manager& m) {
                            m.GrantFreeReprise();
                            return Show(m.IsStarUpgradeUnlocked("star_rp_1"));
                          },
                          "true", 1},
                         {"GrantFreeReprise() again",
                          [](Manager& m) {
                            m.GrantFreeReprise();
                            return std::string();
                          },
                          "", 0},
                     });
}

TEST_F(ARIASlots, UnlockedAbilitiesAreTheHighestOwnedTierOfEach) {
  Given([](PlayerData& d) { Own(d, {"star_ff_1", "star_dc_2", "star_dc_1", "star_dmg_1"}); });
  std::vector<std::string> ids;
  for (const data::StarUpgradeDef* def : manager->GetUnlockedARIAAbilities()) ids.push_back(def->ID);
  EXPECT_EQ(ids, (std::vector<std::string>{"star_dc_2", "star_ff_1"}));
}

}  // namespace
}  // namespace lq::save
