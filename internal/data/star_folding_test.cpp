#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "internal/data/aria_damage.h"
#include "internal/data/aria_onboarding.h"
#include "internal/data/init_test_env.h"
#include "internal/data/star_upgrades.h"

namespace lq::data {
namespace {

class StarFoldingTest : public InitializedCatalogueTest {};

using Owned = std::map<std::string, bool, std::less<>>;

Owned ownAll(std::initializer_list<const char*> ids) {
  Owned owned;
  for (const char* id : ids) owned[id] = true;
  return owned;
}

TEST_F(StarFoldingTest, DamageTiersMultiplyInAnyOrder) {
  const std::vector<std::vector<std::string>> orders = {
      {"star_dmg_1", "star_dmg_2", "star_dmg_3"}, {"star_dmg_3", "star_dmg_1", "star_dmg_2"}};
  for (const auto& order : orders) {
    // A vector of pairs keeps the order it is given.
    std::vector<std::pair<std::string, bool>> owned;
    for (const std::string& id : order) owned.emplace_back(id, true);
    TowerStarMods mods = ComputeTowerStarMods(owned);
    EXPECT_EQ(mods.DamageMult, 1.2700800000000003);
    TowerStarMods rest = mods;
    rest.DamageMult = 1;
    EXPECT_EQ(rest, TowerStarMods{});
  }
}

TEST_F(StarFoldingTest, EveryTowerUpgradeTogether) {
  Owned owned;
  for (const auto& [id, def] : StarUpgrades()) owned[id] = true;  // the ZAVO rows must not count
  TowerStarMods mods = ComputeTowerStarMods(owned);
  EXPECT_EQ(mods.DamageMult, 1.2700800000000003);
  EXPECT_EQ(mods.RangeMult, 1.2700800000000003);
  EXPECT_EQ(mods.FireRateMult, 1.2126400000000002);
  EXPECT_EQ(mods.CurrencyMult, 1.1);
  EXPECT_EQ(mods.CostMult, 0.92);
  EXPECT_EQ(mods.UpgradeCostMult, 0.92);
  EXPECT_EQ(mods.StartCurrencyMul, 1.15);
  EXPECT_EQ(mods.BonusLives, 3);
}

TEST_F(StarFoldingTest, FalseUnknownAndAbsentChangeNothing) {
  Owned owned = {{"star_dmg_1", false}, {"star_dmg_9", true}, {"star_fm_3", true}};
  EXPECT_EQ(ComputeTowerStarMods(owned), TowerStarMods{});
  EXPECT_EQ(ComputeTowerStarMods(std::optional<Owned>{}), TowerStarMods{});
}

TEST_F(StarFoldingTest, HighestTierOfACategory) {
  EXPECT_EQ(GetHighestARIATier(Owned{}, "reprise"), 0);
  EXPECT_EQ(GetHighestARIATier(ownAll({"star_rp_1", "star_rp_2"}), "reprise"), 2);
  EXPECT_EQ(GetHighestARIATier(ownAll({"star_rp_3"}), "reprise"), 3);
  EXPECT_EQ(GetHighestARIATier(Owned{{"star_rp_3", false}}, "reprise"), 0);
}

TEST_F(StarFoldingTest, AbilityDefinitionIsTheHighestOwnedTier) {
  const StarUpgradeDef* fm = GetARIAAbilityDef(ownAll({"star_fm_2", "star_fm_1"}), ARIAFermata);
  ASSERT_NE(fm, nullptr);
  EXPECT_EQ(fm->ID, "star_fm_2");
  EXPECT_EQ(fm, GetStarUpgrade("star_fm_2"));
  EXPECT_EQ(GetARIAAbilityDef(ownAll({"star_dmg_1"}), ARIAFermata), nullptr);
}

TEST_F(StarFoldingTest, AbilityNames) {
  EXPECT_EQ(ARIAAbilityName(ARIADaCapo), "DA CAPO");
  EXPECT_EQ(ARIAAbilityName(ARIASforzando), "SFORZANDO");
  EXPECT_EQ(ARIAAbilityName(ARIAReprise), "");
  EXPECT_EQ(ARIAAbilityName(ARIANone), "");
}

TEST_F(StarFoldingTest, AuthoredAbilityDamageFractions) {
  struct Case {
    const char* id;
    double direct, firewall, burn;
  };
  const Case cases[] = {
      {"star_dc_3", 0.15, 0, 0},     {"star_fm_2", 0.05, 0, 0},   {"star_fm_3", 0.1, 0, 0},
      {"star_dis_1", 0, 0.01, 0},    {"star_dis_2", 0, 0.02, 0},  {"star_dis_3", 0, 0.03, 0.012},
      {"star_sf_3", 0, 0, 0},
  };
  for (const Case& c : cases) {
    const StarUpgradeDef* def = GetStarUpgrade(c.id);
    ASSERT_NE(def, nullptr) << c.id;
    EXPECT_EQ(ARIADirectDamagePct(def), c.direct) << c.id;
    if (def->AbilityType == ARIADissonance) {
      EXPECT_EQ(ARIAFirewallDamagePctPerSecond(def), c.firewall) << c.id;
    }
    EXPECT_EQ(ARIABurnDamagePctPerSecond(def), c.burn) << c.id;
  }
  EXPECT_EQ(ARIADirectDamagePct(nullptr), 0);
}

TEST(AriaDamageTest, BothFormsOfAuthoredNumbers) {
  StarUpgradeDef dc{.AbilityType = ARIADaCapo, .Damage = 0.2};
  EXPECT_EQ(ARIADirectDamagePct(&dc), 0.2);
  dc.Damage = 1.0;
  EXPECT_EQ(ARIADirectDamagePct(&dc), 1.0);
  dc.Damage = 1.5;
  EXPECT_EQ(ARIADirectDamagePct(&dc), 0.0015);

  StarUpgradeDef fm{.AbilityType = ARIAFermata, .Damage = 50, .MutationID = "cacophony"};
  EXPECT_EQ(ARIADirectDamagePct(&fm), 0);
  fm.MutationID = "Cacophony";
  EXPECT_EQ(ARIADirectDamagePct(&fm), 0.05);

  StarUpgradeDef ff{.AbilityType = ARIAFortissimo, .Damage = 100};
  EXPECT_EQ(ARIADirectDamagePct(&ff), 0);

  StarUpgradeDef fire{.Damage = 150, .BurnDPS = 2500};
  EXPECT_EQ(ARIAFirewallDamagePctPerSecond(&fire), 0.03);
  EXPECT_EQ(ARIABurnDamagePctPerSecond(&fire), 1.0);
  fire.BurnDPS = 0.5;
  EXPECT_EQ(ARIABurnDamagePctPerSecond(&fire), 0.5);
}

TEST(AriaOnboardingTest, EveryAimedOrFiredAbility) {
  for (ARIAAbilityType type : {ARIADaCapo, ARIADissonance, ARIAFortissimo, ARIAFermata, ARIASforzando}) {
    const ARIAOnboardingDef* def = GetARIAOnboarding(type);
    ASSERT_NE(def, nullptr) << type;
    EXPECT_EQ(def->AbilityType, type);
    EXPECT_TRUE(def->DesktopTargetHint.starts_with(ARIAAbilityName(type))) << type;
  }
  EXPECT_EQ(GetARIAOnboarding(ARIAReprise), nullptr);
  EXPECT_EQ(GetARIAOnboarding(ARIANone), nullptr);
  EXPECT_EQ(GetARIAOnboarding(ARIAFermata)->CastLabel, "INSTANT");
}

}  // namespace
}  // namespace lq::data
