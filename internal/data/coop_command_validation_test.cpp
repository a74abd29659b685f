#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "internal/data/coop_commands.h"
#include "internal/data/init_test_env.h"

namespace lq::data {
namespace {

class CoopCommandValidationTest : public InitializedCatalogueTest {};

std::string failure(const base::Status& s) { return s ? "ok" : s.error().Text(); }

std::string validateChanged(const std::function<void(CoopCommandDef&)>& change) {
  CoopCommandDef def = *GetCoopCommandDef("overture");
  change(def);
  return failure(ValidateCoopCommandDef(&def));
}

TEST_F(CoopCommandValidationTest, EveryAuthoredSuitePasses) {
  for (const CoopCommandDef& def : AllCoopCommandDefs()) {
    EXPECT_EQ(failure(ValidateCoopCommandDef(&def)), "ok") << def.ID;
    EXPECT_EQ(failure(ValidateCoopRankOneCapabilities(&def)), "ok") << def.ID;
  }
  EXPECT_EQ(failure(ValidateCoopCommandDef(nullptr)), "incomplete Command Suite definition");
  EXPECT_EQ(failure(ValidateCoopRankOneCapabilities(nullptr)), "nil Command Suite");
}

TEST_F(CoopCommandValidationTest, FirstFailureInStepOrder) {
  using Change = std::function<void(CoopCommandDef&)>;
  const std::pair<Change, std::string> cases[] = {
      {[](CoopCommandDef& d) { d.Identity = ""; }, "incomplete Command Suite definition"},
      {[](CoopCommandDef& d) { d.Version = 1; }, "suite \"overture\" has invalid version or hero"},
      {[](CoopCommandDef& d) { d.HeroID = "pulse"; }, "suite \"overture\" has invalid version or hero"},
      // A hero in the roster fails on the tower before any repeat or capability check.
      {[](CoopCommandDef& d) {
         d.RankOneRoster = {"pulse", "hero_adagio", "pulse", "rapid"};
       },
       "suite \"overture\" has invalid rank-1 tower \"hero_adagio\""},
      {[](CoopCommandDef& d) {
         d.RankOneRoster = {"pulse", "laser", "drone", "rapid"};
       },
       "suite \"overture\" has invalid rank-1 tower \"laser\""},
      {[](CoopCommandDef& d) {
         d.RankOneRoster = {"pulse", "pulse", "drone", "rapid"};
       },
       "suite \"overture\" repeats rank-1 tower \"pulse\""},
      {[](CoopCommandDef& d) {
         d.RankOneRoster = {"pulse", "rapid", "splash", "tempo"};
       },
       "suite \"overture\" cannot provide rank-1 capability \"air\""},
      {[](CoopCommandDef& d) {
         d.RankOneARIA = {ARIADaCapo, ARIAFortissimo};
       },
       "suite \"overture\" cannot provide rank-1 capability \"duet_response\""},
      {[](CoopCommandDef& d) {
         d.RankOneARIA = {ARIADaCapo, 7};
       },
       "suite \"overture\" has invalid rank-1 ZAVO ability 7"},
      {[](CoopCommandDef& d) {
         d.RankOneARIA = {ARIAFermata, ARIAFermata};
       },
       "suite \"overture\" repeats rank-1 ZAVO ability 5"},
      {[](CoopCommandDef& d) { std::erase(d.CoreCapabilities, "unison"); },
       "suite \"overture\" omits claimed rank-1 capability \"unison\""},
      {[](CoopCommandDef& d) { d.CoreCapabilities.push_back("boss_break"); }, "ok"},
      {[](CoopCommandDef& d) { d.Ranks[2].RequiredXP = 2201; }, "suite \"overture\" has invalid rank entry 3"},
      {[](CoopCommandDef& d) { d.Ranks[6].Rank = 8; }, "suite \"overture\" has invalid rank entry 7"},
      {[](CoopCommandDef& d) { d.Ranks[1].Package.VisibleChange = false; },
       "suite \"overture\" rank 2 is not a visible package"},
      {[](CoopCommandDef& d) { d.Ranks[4].Package.ID = d.Ranks[3].Package.ID; },
       "suite \"overture\" repeats package \"overture-r04\""},
      {[](CoopCommandDef& d) { d.Ranks[3].Package.LoadoutSlots = 6; },
       "suite \"overture\" rank 4 has invalid loadout capacity"},
      {[](CoopCommandDef& d) { d.Ranks[3].Package.LoadoutSlots = 0; }, "ok"},
      {[](CoopCommandDef& d) { d.Ranks[3].Package.LoadoutSlots = 5; }, "ok"},
      {[](CoopCommandDef& d) { d.Ranks[1].Package.TowerUnlocks = {"hero_overture"}; },
       "suite \"overture\" rank 2 unlocks invalid tower \"hero_overture\""},
      {[](CoopCommandDef& d) {
         d.Ranks[1].Package.TowerUnlocks = {"rapid", "laser"};
       },
       "suite \"overture\" rank 2 unlocks invalid tower \"laser\""},
      {[](CoopCommandDef& d) { d.Ranks[14].Package.PowerBudgetBPS += 900; }, "ok"},
      {[](CoopCommandDef& d) { d.Ranks[14].Package.PowerBudgetBPS += 901; },
       "suite \"overture\" rank-15 power budget is 3501 BPS"},
      {[](CoopCommandDef& d) { d.Ranks[0].Package.PowerBudgetBPS -= 101; },
       "suite \"overture\" rank-15 power budget is 2499 BPS"},
      {[](CoopCommandDef& d) { d.Variations[0].SuiteID = "adagio"; },
       "suite \"overture\" has invalid Variation \"" + GetCoopCommandDef("overture")->Variations[0].ID + "\""},
      {[](CoopCommandDef& d) { d.Variations[0].RecommissionRequired = 0; },
       "suite \"overture\" has invalid Variation \"" + GetCoopCommandDef("overture")->Variations[0].ID + "\""},
      {[](CoopCommandDef& d) { d.Variations.clear(); }, "ok"},
  };
  for (const auto& [change, want] : cases) EXPECT_EQ(validateChanged(change), want);
}

TEST_F(CoopCommandValidationTest, CapstoneBudgetIsFiveHundred) {
  // The boundary cases above lean on the authored totals.
  for (const CoopCommandDef& def : AllCoopCommandDefs()) EXPECT_EQ(def.Ranks[14].Package.PowerBudgetBPS, 500) << def.ID;
}

}  // namespace
}  // namespace lq::data
