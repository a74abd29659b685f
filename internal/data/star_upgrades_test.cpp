#include "internal/data/star_upgrades.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/testing/alloc_counter.h"
#include "internal/data/init_test_env.h"

namespace lq::data {
namespace {

class StarUpgradesTest : public InitializedCatalogueTest {};

const StarUpgradeDef& Get(std::string_view id) {
  const StarUpgradeDef* def = GetStarUpgrade(id);
  if (def == nullptr) ADD_FAILURE() << "missing " << id;
  static const StarUpgradeDef kEmpty;
  return def ? *def : kEmpty;
}

TEST_F(StarUpgradesTest, TableHoldsThirtyThreeUpgradesUnderTheirOwnIDs) {
  EXPECT_EQ(StarUpgrades().size(), 33u);
  for (const auto& [id, def] : StarUpgrades()) EXPECT_EQ(id, def->ID);
  EXPECT_EQ(GetStarUpgrade("star_dmg_4"), nullptr);
  EXPECT_EQ(GetStarUpgrade(""), nullptr);
}

TEST_F(StarUpgradesTest, TowerRowsCarryTheirFactors) {
  const StarUpgradeDef& dmg3 = Get("star_dmg_3");
  EXPECT_EQ(dmg3.Path, "tower");
  EXPECT_EQ(dmg3.Category, "damage");
  EXPECT_EQ(dmg3.Tier, 3);
  EXPECT_EQ(dmg3.Name, "Resonance Cascade");
  EXPECT_EQ(dmg3.Description, "+12% tower damage");
  EXPECT_EQ(dmg3.Cost, 15);
  EXPECT_EQ(dmg3.Prerequisite, "star_dmg_2");
  EXPECT_EQ(dmg3.DamageMult, 1.12);

  EXPECT_EQ(Get("star_rng_1").RangeMult, 1.05);
  EXPECT_EQ(Get("star_fr_3").FireRateMult, 1.1);
  EXPECT_EQ(Get("star_fr_3").Cost, 12);
  EXPECT_EQ(Get("star_res_1").CurrencyMult, 1.1);
  EXPECT_EQ(Get("star_res_2").CostMult, 0.92);
  EXPECT_EQ(Get("star_res_3").StartCurrencyMul, 1.15);
  const StarUpgradeDef& res4 = Get("star_res_4");
  EXPECT_EQ(res4.UpgradeCostMult, 0.92);
  EXPECT_EQ(res4.Cost, 5);  // cheaper than tier 3
  EXPECT_EQ(res4.Name, "Bulk Procurement");
  EXPECT_EQ(Get("star_int_1").BonusLives, 1);
  EXPECT_EQ(Get("star_int_2").BonusLives, 2);
  EXPECT_EQ(Get("star_int_2").Description, "+2 starting lives");
}

TEST_F(StarUpgradesTest, AbilityRowsCarryTheirParameters) {
  const StarUpgradeDef& dc3 = Get("star_dc_3");
  EXPECT_EQ(dc3.Path, "aria");
  EXPECT_EQ(dc3.Name, "D.C. al Fine");
  EXPECT_EQ(dc3.Description, "Longest gate + 15% max HP teleport damage");
  EXPECT_EQ(dc3.AbilityType, ARIADaCapo);
  EXPECT_EQ(dc3.Damage, 150);
  EXPECT_EQ(dc3.Duration, 9);
  EXPECT_EQ(dc3.Cooldown, 30);
  EXPECT_EQ(dc3.SlowAmount, 0.4);
  EXPECT_EQ(dc3.SlowDur, 3);

  const StarUpgradeDef& dis3 = Get("star_dis_3");
  EXPECT_EQ(dis3.BurnDPS, 30);
  EXPECT_EQ(dis3.BurnDur, 3);
  EXPECT_EQ(dis3.SlowDur, 2.5);

  const StarUpgradeDef& ff3 = Get("star_ff_3");
  EXPECT_EQ(ff3.Radius, 300);
  EXPECT_EQ(ff3.BuffDamage, 1.75);
  EXPECT_EQ(ff3.BuffRate, 1.4);
  EXPECT_EQ(ff3.BuffRange, 1.2);

  const StarUpgradeDef& rp1 = Get("star_rp_1");
  EXPECT_EQ(rp1.Cost, 2);
  EXPECT_EQ(rp1.Duration, 6);
  EXPECT_EQ(rp1.Cooldown, 90);
  EXPECT_EQ(Get("star_rp_3").Description, "Rewind 8s. Corrupts 3 towers. Bosses: 4s.");

  const StarUpgradeDef& fm3 = Get("star_fm_3");
  EXPECT_EQ(fm3.Damage, 100);
  EXPECT_EQ(fm3.StunDur, 4);
  EXPECT_EQ(fm3.ShieldOff, 5);
  EXPECT_EQ(fm3.Cooldown, 50);

  const StarUpgradeDef& sf2 = Get("star_sf_2");
  EXPECT_TRUE(sf2.PreferMark);
  EXPECT_FALSE(sf2.IgnoreArmor);
  const StarUpgradeDef& sf3 = Get("star_sf_3");
  EXPECT_EQ(sf3.BonusDmgPct, 1);
  EXPECT_TRUE(sf3.IgnoreArmor);
  EXPECT_TRUE(sf3.PreferMark);
}

// Track code of each category as it appears in the identifiers, and the
// ability each ZAVO track unlocks.
struct Track {
  const char* code;
  ARIAAbilityType ability;
  std::int64_t totalCost;
};

const std::map<std::string, Track> kTracks = {
    {"damage", {"dmg", ARIANone, 25}},           {"range", {"rng", ARIANone, 25}},
    {"fire_rate", {"fr", ARIANone, 22}},         {"resource", {"res", ARIANone, 20}},
    {"integrity", {"int", ARIANone, 8}},         {"da_capo", {"dc", ARIADaCapo, 27}},
    {"dissonance", {"dis", ARIADissonance, 33}}, {"fortissimo", {"ff", ARIAFortissimo, 24}},
    {"reprise", {"rp", ARIAReprise, 17}},        {"fermata", {"fm", ARIAFermata, 33}},
    {"sforzando", {"sf", ARIASforzando, 21}},
};

TEST_F(StarUpgradesTest, TracksChainTierByTierAndKeepToTheirPath) {
  std::map<std::string, std::int64_t> spent;
  std::int64_t towerPath = 0, ariaPath = 0;
  for (const auto& [id, def] : StarUpgrades()) {
    SCOPED_TRACE(id);
    auto track = kTracks.find(def->Category);
    ASSERT_NE(track, kTracks.end());
    const std::string prefix = std::string("star_") + track->second.code + "_";
    EXPECT_EQ(id, prefix + std::to_string(def->Tier));
    EXPECT_EQ(def->Prerequisite, def->Tier == 1 ? "" : prefix + std::to_string(def->Tier - 1));
    EXPECT_EQ(def->AbilityType, track->second.ability);
    EXPECT_EQ(def->LivesGain, 0);
    EXPECT_EQ(def->CurrGain, 0);
    EXPECT_TRUE(def->MutationID.empty());
    const bool tower = def->Path == "tower";
    EXPECT_EQ(tower, track->second.ability == ARIANone);
    if (tower) {
      EXPECT_EQ(def->Cooldown, 0);
      EXPECT_EQ(def->Duration, 0);
      towerPath += def->Cost;
    } else {
      EXPECT_EQ(def->Path, "aria");
      EXPECT_EQ(def->DamageMult + def->RangeMult + def->FireRateMult + def->CurrencyMult +
                    def->CostMult + def->UpgradeCostMult + def->StartCurrencyMul,
                0);
      EXPECT_EQ(def->BonusLives, 0);
      EXPECT_GT(def->Cooldown, 0);
      ariaPath += def->Cost;
    }
    spent[def->Category] += def->Cost;
  }
  for (const auto& [category, track] : kTracks) {
    EXPECT_EQ(spent[category], track.totalCost) << category;
  }
  EXPECT_EQ(towerPath, 100);
  EXPECT_EQ(ariaPath, 155);
}

TEST_F(StarUpgradesTest, EveryTrackHasATitle) {
  const auto& names = StarUpgradeCategoryNames();
  EXPECT_EQ(names.size(), 11u);
  for (const auto& [category, track] : kTracks) EXPECT_TRUE(names.contains(category)) << category;
  EXPECT_EQ(names.find("damage")->second, "DAMAGE MATRIX");
  EXPECT_EQ(names.find("fire_rate")->second, "FIRE CONTROL");
  EXPECT_EQ(names.find("integrity")->second, "CORE INTEGRITY");
  EXPECT_EQ(names.find("da_capo")->second, "DA CAPO");
}

TEST_F(StarUpgradesTest, LookupAllocatesNothing) {
  base::testing::AllocationProbe probe;
  const StarUpgradeDef* hit = GetStarUpgrade("star_fm_1");
  const StarUpgradeDef* miss = GetStarUpgrade("star_fm_9_unknown_identifier");
  EXPECT_EQ(probe.Count(), 0u);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->AbilityType, ARIAFermata);
  EXPECT_EQ(miss, nullptr);
}

}  // namespace
}  // namespace lq::data
