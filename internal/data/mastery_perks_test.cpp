#include "internal/data/mastery_perks.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "internal/data/init_test_env.h"

namespace lq::data {
namespace {

class MasteryPerksTest : public InitializedCatalogueTest {};

TEST_F(MasteryPerksTest, TableHoldsSixteenPerks) {
  EXPECT_EQ(MasteryPerks().size(), 16u);
  for (const auto& [id, def] : MasteryPerks()) EXPECT_EQ(id, def->ID);
  EXPECT_EQ(GetMasteryPerk("overclocked_everything"), nullptr);
}

struct PerkRow {
  const char* id;
  const char* category;
  const char* name;
  std::int64_t cost;
  const char* prerequisite;
};

TEST_F(MasteryPerksTest, PerksMatchTheirAuthoredValues) {
  const PerkRow rows[] = {
      {"salvage_protocol", "economy", "Salvage Protocol", 3, ""},
      {"recycler", "economy", "Recycler", 4, "salvage_protocol"},
      {"last_stand", "combat", "Last Stand", 6, "overwatch_protocol"},
      {"precision_target", "combat", "Precision Targeting", 4, ""},
      {"extended_bandwidth", "synergy", "Extended Bandwidth", 6, ""},
      {"veteran_deploy", "xp", "Veteran Deployment", 10, "fast_learner"},
      {"corrupt_resist", "aria", "Corruption Resistance", 6, ""},
      {"neural_overclock", "aria", "Neural Overclock", 10, "synaptic_lattice"},
      {"emergency_shields", "defense", "Emergency Shields", 8, "hardened_infra"},
  };
  for (const PerkRow& row : rows) {
    SCOPED_TRACE(row.id);
    const MasteryPerkDef* def = GetMasteryPerk(row.id);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->Category, row.category);
    EXPECT_EQ(def->Name, row.name);
    EXPECT_EQ(def->Cost, row.cost);
    EXPECT_EQ(def->Prerequisite, row.prerequisite);
  }
  EXPECT_EQ(GetMasteryPerk("salvage_protocol")->Description,
            "Sell refund increased from 60% to 75%");
  EXPECT_EQ(GetMasteryPerk("corrupt_resist")->Description,
            "Reprise corrupts 1 fewer tower. Corruption effects skew positive.");
  EXPECT_EQ(GetMasteryPerk("emergency_shields")->Description,
            "Once per match: surviving a leak restores 1 life");
}

TEST_F(MasteryPerksTest, PrerequisitesStayInTheirCategoryAndChainsAreShort) {
  std::map<std::string, std::int64_t> spent;
  std::int64_t total = 0;
  for (const auto& [id, def] : MasteryPerks()) {
    spent[def->Category] += def->Cost;
    total += def->Cost;
    if (def->Prerequisite.empty()) continue;
    const MasteryPerkDef* pre = GetMasteryPerk(def->Prerequisite);
    ASSERT_NE(pre, nullptr) << id;
    EXPECT_EQ(pre->Category, def->Category) << id;
    EXPECT_TRUE(pre->Prerequisite.empty()) << id << " chains further than two";
  }
  const std::map<std::string, std::int64_t> want = {
      {"economy", 12}, {"combat", 15}, {"synergy", 14}, {"xp", 15}, {"aria", 30}, {"defense", 18}};
  EXPECT_EQ(spent, want);
  EXPECT_EQ(total, 104);
}

std::vector<std::string> IDsOf(std::string_view category) {
  std::vector<std::string> ids;
  for (const MasteryPerkDef* def : GetMasteryPerksByCategory(category)) ids.push_back(def->ID);
  return ids;
}

TEST_F(MasteryPerksTest, CategoriesListTheirPerksInPageOrder) {
  EXPECT_EQ(IDsOf("xp"), (std::vector<std::string>{"fast_learner", "veteran_deploy"}));
  EXPECT_EQ(IDsOf("economy"),
            (std::vector<std::string>{"salvage_protocol", "interest_accrual", "recycler"}));
  EXPECT_EQ(IDsOf("aria"), (std::vector<std::string>{"quick_cadence", "corrupt_resist",
                                                     "synaptic_lattice", "neural_overclock"}));
  EXPECT_TRUE(IDsOf("").empty());
  EXPECT_TRUE(IDsOf("economics").empty());

  std::size_t listed = 0;
  for (std::string_view category : MasteryCategoryOrder) {
    for (const MasteryPerkDef* def : GetMasteryPerksByCategory(category)) {
      EXPECT_EQ(def, GetMasteryPerk(def->ID)) << "lists share the table's records";
      EXPECT_EQ(def->Category, category);
      ++listed;
    }
  }
  EXPECT_EQ(listed, 16u);
}

TEST_F(MasteryPerksTest, EveryCategoryHasAHeading) {
  const auto& names = MasteryCategoryNames();
  ASSERT_EQ(names.size(), 6u);
  for (std::string_view category : MasteryCategoryOrder) EXPECT_TRUE(names.contains(category));
  EXPECT_EQ(names.find("xp")->second, "TOWER XP");
  EXPECT_EQ(names.find("aria")->second, "ZAVO");
  EXPECT_EQ(names.find("economy")->second, "ECONOMY");
}

TEST(MasteryPerkFoldTest, NothingOwnedIsNeutral) {
  using Owned = std::map<std::string, bool, std::less<>>;
  const MasteryPerkMods neutral = DefaultMasteryPerkMods();
  EXPECT_EQ(neutral.SellRefundMult, 0.6);
  EXPECT_EQ(neutral.OverwatchDmgMult, 1.0);
  EXPECT_EQ(neutral.CooldownMult, 1.0);
  EXPECT_EQ(ComputeMasteryPerkMods(Owned{}), neutral);
  EXPECT_EQ(ComputeMasteryPerkMods(std::optional<Owned>{}), neutral);
  EXPECT_EQ(ComputeMasteryPerkMods(Owned{{"last_stand", false}, {"from_a_newer_game", true}}), neutral);
}

TEST(MasteryPerkFoldTest, EvolutionPointPerksAddUp) {
  using Owned = std::map<std::string, bool, std::less<>>;
  EXPECT_EQ(ComputeMasteryPerkMods(Owned{{"neural_overclock", true}}).ARIACapacityBonus, 10);
  EXPECT_EQ(ComputeMasteryPerkMods(Owned{{"neural_overclock", true}, {"synaptic_lattice", true}})
                .ARIACapacityBonus,
            20);
}

TEST(MasteryPerkFoldTest, EverythingOwned) {
  std::map<std::string, bool> owned;
  for (std::string_view id : MasteryPerkFoldOrder) owned[std::string(id)] = true;
  const MasteryPerkMods m = ComputeMasteryPerkMods(owned);
  const MasteryPerkMods want{
      .SellRefundMult = 0.75, .InterestAccrual = true, .RecyclerActive = true,
      .OverwatchActive = true, .OverwatchDmgMult = 1.5, .LastStandActive = true,
      .LastStandThreshold = 5, .LastStandRateMult = 1.2, .CritBonus = 0.03,
      .SynergyBonusMult = 1.25, .SynergyRadiusMult = 1.2, .VeteranStartLevel = 2,
      .XPGainMult = 1.25, .CooldownMult = 0.9, .CorruptReduction = 1,
      .CorruptResistShift = 0.5, .ARIACapacityBonus = 20, .BonusLives = 3,
      .EmergencyShields = true};
  EXPECT_EQ(m, want);
}

TEST_F(MasteryPerksTest, FoldKnowsEveryPerkOfTheTable) {
  for (std::string_view id : MasteryPerkFoldOrder) EXPECT_NE(GetMasteryPerk(id), nullptr) << id;
}

}  // namespace
}  // namespace lq::data
