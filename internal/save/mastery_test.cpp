#include "internal/save/mastery.h"

#include <gtest/gtest.h>

#include "internal/save/progression_test_util.h"

namespace lq::save {
namespace {

using namespace testing;

using MasteryTest = ProgressionTest;

auto complete(std::int64_t level) {
  return [=](Manager& m) {
    m.CompleteMastery(level);
    return Show(m.GetTotalMasteryStars());
  };
}
auto gauntlet(std::string_view id) {
  return [=](Manager& m) {
    m.CompleteGauntlet(id);
    return Show(m.GetTotalMasteryStars());
  };
}
auto buy(std::string_view perk) {
  return [=](Manager& m) {
    const bool bought = m.UnlockMasteryPerk(perk);
    return Show(bought) + " " + Show(m.GetAvailableMasteryStars());
  };
}
auto refund(std::string_view perk) {
  return [=](Manager& m) {
    const bool refunded = m.RefundMasteryPerk(perk);
    return Show(refunded) + " " + Show(m.GetAvailableMasteryStars());
  };
}

TEST_F(MasteryTest, ChallengesAndFieldedGauntletsEarnStarsThatPerksSpend) {
  RunSteps(*manager, {
                         {"CanUnlockMasteryPerk(salvage_protocol)",
                          [](Manager& m) { return Show(m.CanUnlockMasteryPerk("salvage_protocol")); }, "false", 0},
                         {"CompleteMastery(1)", complete(1), "1", 1},
                         {"CompleteMastery(1) again", complete(1), "1", 0},
                         {"CompleteMastery(2)", complete(2), "2", 1},
                         {"CompleteMastery(3)", complete(3), "3", 1},
                         {"CompleteGauntlet(boot_camp)", gauntlet("boot_camp"), "4", 1},
                         {"CompleteGauntlet(speed_demon)", gauntlet("speed_demon"), "6", 1},
                         // Its stages are not all fielded, so it is not offered and earns nothing.
                         {"CompleteGauntlet(boss_rush)", gauntlet("boss_rush"), "6", 1},
                         {"CompleteGauntlet(no_such_gauntlet)", gauntlet("no_such_gauntlet"), "6", 1},
                         {"UnlockMasteryPerk(last_stand) first", buy("last_stand"), "false 6", 0},
                         {"UnlockMasteryPerk(overwatch_protocol)", buy("overwatch_protocol"), "true 1", 1},
                         {"UnlockMasteryPerk(salvage_protocol) at 1", buy("salvage_protocol"), "false 1", 0},
                         {"AddBonusMasteryStars(20)",
                          [](Manager& m) {
                            m.AddBonusMasteryStars(20);
                            return Show(m.GetAvailableMasteryStars());
                          },
                          "21", 1},
                         {"UnlockMasteryPerk(salvage_protocol)", buy("salvage_protocol"), "true 18", 1},
                         {"UnlockMasteryPerk(interest_accrual)", buy("interest_accrual"), "true 13", 1},
                         {"UnlockMasteryPerk(recycler)", buy("recycler"), "true 9", 1},
                         {"RefundMasteryPerk(salvage_protocol)", refund("salvage_protocol"), "true 21", 1},
                         {"RefundMasteryPerk(salvage_protocol) again", refund("salvage_protocol"), "false 21", 0},
                         {"RefundAllMasteryPerks()",
                          [](Manager& m) {
                            m.RefundAllMasteryPerks();
                            return Show(m.GetSpentMasteryStars());
                          },
                          "0", 1},
                         {"RefundAllMasteryPerks() with none owned",
                          [](Manager& m) {
                            m.RefundAllMasteryPerks();
                            return Show(m.GetSpentMasteryStars());
                          },
                          "0", 1},
                     });
}

TEST_F(MasteryTest, PerkModsFoldTheOwnedPerks) {
  EXPECT_EQ(manager->GetMasteryPerkMods().SellRefundMult, 0.6);
  Given([](PlayerData& d) {
    (*d.MasteryPerks)["synaptic_lattice"] = true;
    (*d.MasteryPerks)["neural_overclock"] = true;
  });
  EXPECT_EQ(manager->GetMasteryPerkMods().ARIACapacityBonus, 20);
  EXPECT_EQ(manager->ComputeARIACapacity(), 70);
}

}  // namespace
}  // namespace lq::save
