// Evolution setups, their validation under the capacity, the rewards of a
// synergy reaching level 10, and the mastery refunds they hold back.
#include <gtest/gtest.h>

#include "internal/save/evolution_loadouts.h"
#include "internal/save/evolution_rewards.h"
#include "internal/save/evolution_selection.h"
#include "internal/save/mastery.h"
#include "internal/save/progression_test_util.h"

namespace lq::save {
namespace {

using namespace testing;
using IDs = std::vector<data::EvolutionPathID>;

class EvolutionTest : public ProgressionTest {
 protected:
  void AtLevelTen(std::initializer_list<std::string_view> synergies) {
    Given([&](PlayerData& d) {
      for (std::string_view s : synergies) (*d.SynergyXP)[std::string(s)] = 1100;
    });
  }
};

TEST_F(EvolutionTest, ARequestOverTheCapacityIsRefusedWithItsShortfall) {
  AtLevelTen({"thermal_cascade", "siege_battery"});
  const data::EvolutionChangeResult over = manager->SetEquippedEvolutions({"thermal_cascade_a", "siege_battery_a"});
  EXPECT_EQ(over, (data::EvolutionChangeResult{
                      .OK = false,
                      .Reason = "Needs 10 more evolution points. Remove an equipped evolution or keep your current "
                                "choices.",
                      .Used = 60,
                      .Capacity = 50,
                      .Shortfall = 10}));
  EXPECT_TRUE(manager->GetLoadouts().empty());
  const data::EvolutionChangeResult fits =
      manager->SetEquippedEvolutions({"thermal_cascade_a", "thermal_cascade_b", "thermal_cascade_a"});
  EXPECT_TRUE(fits.OK);
  EXPECT_EQ(fits.Used, 40);
  ASSERT_EQ(manager->GetLoadouts().size(), 3u);
  EXPECT_EQ(manager->GetLoadouts()[0].Name, "Loadout I");
  EXPECT_EQ(manager->GetLoadouts()[0].EquippedPaths, (IDs{"thermal_cascade_a", "thermal_cascade_b"}));
}

TEST_F(EvolutionTest, DormantIdentifiersCostNothingAndSurviveEdits) {
  AtLevelTen({"thermal_cascade"});
  Given([](PlayerData& d) {
    ensureEvolutionSetupsLocked(d);
    (*d.Loadouts)[0].EquippedPaths = IDs{"future_path_a", "siege_battery_a", "thermal_cascade_b"};
  });
  const data::EvolutionState state = manager->GetEvolutionState();
  EXPECT_EQ(state.UnsupportedIDs, IDs{"future_path_a"});
  EXPECT_EQ(state.LockedIDs, IDs{"siege_battery_a"});
  EXPECT_EQ(state.Used, 10);
  EXPECT_EQ(manager->SetEquippedEvolutions({"unknown_a"}).Reason, "This evolution is not supported by this version.");
  EXPECT_EQ(manager->SetEquippedEvolutions({"killzone_a"}).Reason, "Reach synergy level 10 to equip this evolution.");
  EXPECT_TRUE(manager->SetEquippedEvolutions({"thermal_cascade_a"}).OK);
  EXPECT_EQ(manager->GetLoadouts()[0].EquippedPaths, (IDs{"thermal_cascade_a", "future_path_a", "siege_battery_a"}));
}

TEST_F(EvolutionTest, CapacityPerksAreRefundedOnlyWhileTheEquippedPathsStillFit) {
  AtLevelTen({"thermal_cascade", "contamination_zone"});
  Given([](PlayerData& d) {
    (*d.MasteryPerks)["synaptic_lattice"] = true;
    (*d.MasteryPerks)["neural_overclock"] = true;
    d.BonusMasteryStars = 16;
  });
  ASSERT_TRUE(manager->SetEquippedEvolutions({"thermal_cascade_a", "contamination_zone_a"}).OK);
  const std::string reason =
      "This refund leaves 50 evolution points, but your equipped evolutions use 55. Free 5 points first.";
  EXPECT_EQ(manager->MasteryRefundEvolutionStatus("synaptic_lattice"),
            (data::EvolutionChangeResult{.OK = false, .Reason = reason, .Used = 55, .Capacity = 50, .Shortfall = 5}));
  EXPECT_EQ(manager->MasteryRefundEvolutionStatus("").Reason, reason);
  RunSteps(*manager, {
                         {"RefundMasteryPerk(synaptic_lattice)",
                          [](Manager& m) { return Show(m.RefundMasteryPerk("synaptic_lattice")); }, "false", 0},
                         {"RefundAllMasteryPerks()",
                          [](Manager& m) {
                            m.RefundAllMasteryPerks();
                            return Show(m.GetSpentMasteryStars());
                          },
                          "16", 0},
                         {"RefundMasteryPerk(neural_overclock)",
                          [](Manager& m) { return Show(m.RefundMasteryPerk("neural_overclock")); }, "true", 1},
                     });
  EXPECT_TRUE(manager->IsMasteryPerkUnlocked("synaptic_lattice"));
}

TEST_F(EvolutionTest, ASynergyReachingLevelTenQueuesItsRewardOnce) {
  RunSteps(*manager, {
                         {"AddSynergyXP(thermal_cascade, 1099)",
                          [](Manager& m) {
                            m.AddSynergyXP("thermal_cascade", 1099);
                            return Show(m.GetSynergyLevel("thermal_cascade"));
                          },
                          "9", 1},
                         {"AddSynergyXP(thermal_cascade, 1)",
                          [](Manager& m) {
                            m.AddSynergyXP("thermal_cascade", 1);
                            return Show(m.GetSynergyLevel("thermal_cascade"));
                          },
                          "10", 1},
                         {"AddSynergyXP(thermal_cascade, 100)",
                          [](Manager& m) {
                            m.AddSynergyXP("thermal_cascade", 100);
                            return Show(m.GetSynergyXP("thermal_cascade"));
                          },
                          "1200", 1},
                         {"AddSynergyXP(killzone, 0)",
                          [](Manager& m) {
                            m.AddSynergyXP("killzone", 0);
                            return Show(m.GetAllSynergyXP().contains("killzone"));
                          },
                          "true", 1},
                     });
  const auto rewards = manager->ReadProfile([](const PlayerData& d) { return *d.EvolutionRewards; });
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0].PathID, "thermal_cascade_a");
  manager->DismissEvolutionReward("thermal_cascade");
  manager->AddSynergyXP("thermal_cascade", -1000);
  manager->AddSynergyXP("thermal_cascade", 1000);
  EXPECT_TRUE(manager->ReadProfile([](const PlayerData& d) { return d.EvolutionRewards->empty(); }));
}

TEST_F(EvolutionTest, PreparedRewardsEquipInByteOrderWhileTheyFit) {
  manager->AddSynergyXP("thermal_cascade", 1150);
  manager->AddSynergyXP("siege_battery", 1150);
  const std::uint64_t before = manager->PresentationRevision();
  manager->PrepareEvolutionRewards();
  EXPECT_EQ(manager->PresentationRevision() - before, 1u);
  manager->PrepareEvolutionRewards();
  EXPECT_EQ(manager->PresentationRevision() - before, 1u);
  const std::vector<data::EvolutionReward> pending = manager->GetPendingEvolutionRewards();
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0].SynergyID, "siege_battery");
  EXPECT_TRUE(pending[0].Equipped);
  EXPECT_EQ(pending[1].SynergyID, "thermal_cascade");
  EXPECT_FALSE(pending[1].Equipped);
  EXPECT_EQ(pending[1].Shortfall, 10);
  EXPECT_EQ(manager->GetLoadouts()[0].EquippedPaths, IDs{"siege_battery_a"});
}

TEST_F(EvolutionTest, SetupsDefaultAndTheActiveIndexIsClamped) {
  EXPECT_EQ(manager->ComputeARIACapacity(), 50);
  RunSteps(*manager,
           {
               {"SetActiveLoadoutIndex(7) without setups",
                [](Manager& m) {
                  m.SetActiveLoadoutIndex(7);
                  return Show(m.GetActiveLoadoutIndex());
                },
                "0", 1},
               {"EnsureDefaultLoadouts()",
                [](Manager& m) {
                  m.EnsureDefaultLoadouts();
                  return Show(m.GetLoadouts().size());
                },
                "3", 1},
               {"EnsureDefaultLoadouts() again",
                [](Manager& m) {
                  m.EnsureDefaultLoadouts();
                  return std::string();
                },
                "", 0},
               {"SetActiveLoadoutIndex(7)",
                [](Manager& m) {
                  m.SetActiveLoadoutIndex(7);
                  return Show(m.GetActiveLoadoutIndex());
                },
                "2", 1},
               {"UseEvolutionSetup(9)", [](Manager& m) { return m.UseEvolutionSetup(9).Reason; },
                "This saved setup is unavailable.", 0},
               {"UseEvolutionSetup(2) active", [](Manager& m) { return Show(m.UseEvolutionSetup(2).OK); }, "true", 0},
               {"MarkFirstEvolutionTutorialSeen()",
                [](Manager& m) {
                  m.MarkFirstEvolutionTutorialSeen();
                  return std::string();
                },
                "", 1},
               {"MarkFirstEvolutionTutorialSeen() again",
                [](Manager& m) {
                  m.MarkFirstEvolutionTutorialSeen();
                  return std::string();
                },
                "", 0},
           });
}

}  // namespace
}  // namespace lq::save
