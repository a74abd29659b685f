#include "internal/data/coop_commands.h"

#include <gtest/gtest.h>

#include <fmt/format.h>


namespace lq::data {
namespace {

class CoopCommandsTest : public ::testing::Test {};

TEST_F(CoopCommandsTest, SuitesAndTheirRanks) {
  std::optional<CoopCommandDef> overture = GetCoopCommandDef("overture");
  ASSERT_TRUE(overture);
  EXPECT_EQ(overture->Version, 2);
  EXPECT_EQ(overture->HeroID, "hero_overture");
  for (std::size_t i = 0; i < overture->Ranks.size(); ++i) {
    EXPECT_EQ(overture->Ranks[i].Package.ID, fmt::format("overture-r{:02d}", i + 1));
    EXPECT_EQ(overture->Ranks[i].Rank, static_cast<std::int64_t>(i) + 1);
  }
  EXPECT_EQ(overture->Ranks[6].RequiredXP, 9100);
  EXPECT_EQ(overture->Variations.size(), 1u);
  EXPECT_FALSE(GetCoopCommandDef(""));
  EXPECT_FALSE(GetCoopCommandDef("hero_overture"));
  std::vector<std::string> ids;
  for (const CoopCommandDef& def : AllCoopCommandDefs()) {
    ids.push_back(def.ID);
    std::int64_t power = 0;
    for (const CoopCommandRankDef& r : def.Ranks) power += r.Package.PowerBudgetBPS;
    EXPECT_EQ(power, 2600) << def.ID;
    EXPECT_EQ(def.CoreCapabilities.size(), 8u);
    EXPECT_EQ(def.CoreCapabilities[0], "air");
    EXPECT_EQ(def.Ranks[2].Package.LinkModifierIDs, std::vector<std::string>{def.Ranks[2].Package.ModifierID});
  }
  EXPECT_EQ(ids, (std::vector<std::string>{"overture", "adagio", "staccato", "crescendo", "cacophony"}));
  EXPECT_EQ(AllCoopCommandSuiteIDs(), ids);
}

TEST_F(CoopCommandsTest, ChangedCopiesStayWithTheCaller) {
  std::optional<CoopCommandDef> copy = GetCoopCommandDef("overture");
  copy->RosterSpine.push_back("tesla");
  copy->Ranks[1].Package.TowerUnlocks.push_back("beam");
  copy->Name = "changed";
  std::optional<CoopCommandDef> next = GetCoopCommandDef("overture");
  EXPECT_EQ(next->RosterSpine.size(), 6u);
  EXPECT_EQ(next->Ranks[1].Package.TowerUnlocks, std::vector<std::string>{"rapid"});
  EXPECT_EQ(next->Name, "Overture Command Suite");
}

TEST_F(CoopCommandsTest, Unlocks) {
  EXPECT_EQ(CoopCommandUnlockedPackages("adagio", 0)->size(), 1u);
  EXPECT_EQ(CoopCommandUnlockedPackages("adagio", 0)->front().Name, "Opening Stillness");
  EXPECT_EQ(CoopCommandUnlockedPackages("adagio", 99)->size(), 15u);
  EXPECT_FALSE(CoopCommandUnlockedPackages("nobody", 3));
  using Towers = std::vector<std::string>;
  EXPECT_EQ(*CoopCommandUnlockedTowers("crescendo", 11),
            (Towers{"tempo", "nexus", "drone", "sentinel", "beam", "prism"}));
  EXPECT_EQ(CoopCommandUnlockedTowers("crescendo", 12)->back(), "tesla");
  EXPECT_EQ(*CoopCommandUnlockedTowers("cacophony", 1), (Towers{"splash", "poison", "missile", "gravity"}));
  for (const CoopCommandDef& def : AllCoopCommandDefs()) {
    EXPECT_EQ(*CoopCommandUnlockedTowers(def.ID, 15), def.RosterSpine) << def.ID;
  }
  using Aria = std::vector<ARIAAbilityType>;
  EXPECT_EQ(*CoopCommandUnlockedARIA("overture", 5), (Aria{3, 6}));
  EXPECT_EQ(*CoopCommandUnlockedARIA("overture", 6), (Aria{3, 6, 4}));
  EXPECT_EQ(*CoopCommandUnlockedARIA("cacophony", 15), (Aria{1, 4, 2}));
  for (auto [rank, slots] : {std::pair{-2, 3}, {1, 3}, {3, 3}, {4, 4}, {9, 4}, {10, 5}, {40, 5}}) {
    EXPECT_EQ(CoopCommandLoadoutSlots(rank), slots) << rank;
  }
}

TEST_F(CoopCommandsTest, HeroesAndVariations) {
  EXPECT_EQ(CoopCommandSuiteForHero("hero_staccato"), "staccato");
  EXPECT_FALSE(CoopCommandSuiteForHero("pulse"));
  EXPECT_FALSE(CoopVariationUnlocked("adagio_v1_thin_ice", 0));
  EXPECT_TRUE(CoopVariationUnlocked("adagio_v1_thin_ice", 1));
  EXPECT_FALSE(CoopVariationUnlocked("", 5));
  EXPECT_EQ(GetCoopVariation("cacophony_v1_loaded_dice")->SuiteID, "cacophony");
}

}  // namespace
}  // namespace lq::data
