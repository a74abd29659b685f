#include "internal/data/versus_live.h"

#include <gtest/gtest.h>

#include "internal/data/init_test_env.h"
#include "internal/data/versus_tower_kit.h"

namespace lq::data {
namespace {

class VersusLiveTest : public InitializedCatalogueTest {};

std::string textOf(const ProductionVersusRules& rules) {
  base::Status s = rules.Validate();
  return s ? "" : s.error().Text();
}

TEST_F(VersusLiveTest, DefaultsValidateAndFingerprint) {
  const ProductionVersusRules rules = DefaultProductionVersusRules();
  EXPECT_EQ(textOf(rules), "");
  std::vector<std::uint8_t> input = ProductionVersusRulesFingerprintInput(rules);
  EXPECT_EQ(input.size(), 2509u);
  EXPECT_EQ(std::string(input.begin(), input.begin() + 41),
            std::string("lantern-quill/production-versus-rules/v2\0", 41));
  ProductionVersusRules swapped = rules;
  std::swap(swapped.TowerRoster[0], swapped.TowerRoster[1]);
  EXPECT_NE(ProductionVersusRulesHash(swapped), ProductionVersusRulesHash(rules));
}

TEST_F(VersusLiveTest, Checks) {
  const std::string base = "data: invalid production versus rules: ";
  auto with = [](auto change) {
    ProductionVersusRules r = DefaultProductionVersusRules();
    change(r);
    return textOf(r);
  };
  EXPECT_EQ(with([](auto& r) { r.Version = 1; }), base + "unsupported version 1");
  EXPECT_EQ(with([](auto& r) { r.TowerKitVersion = 2; }), base + "unsupported tower kit version 2");
  EXPECT_EQ(with([](auto& r) { r.AuthoredWaveBonusBPS = 10000; }), "");
  EXPECT_EQ(with([](auto& r) { r.AuthoredWaveBonusBPS = 10001; }), base + "authored wave bonus 10001 BPS");
  EXPECT_EQ(with([](auto& r) { r.MaxTowersPerSeat = 100; }), "");
  EXPECT_EQ(with([](auto& r) { r.MaxTowersPerSeat = 101; }), base + "per-seat tower cap 101");
  EXPECT_EQ(with([](auto& r) { r.KillBountyDivisor = 0; }), base + "zero kill-bounty divisor");
  EXPECT_EQ(with([](auto& r) { r.WaveClearBonusBase = -1; }), base + "negative wave-clear bonus");
  EXPECT_EQ(with([](auto& r) { r.TowerRoster[4] = "hero_overture"; }),
            base + "invalid Core Set tower \"hero_overture\"");
  EXPECT_EQ(with([](auto& r) { r.TowerRoster[5] = "beam"; }), base + "duplicate Core Set tower \"beam\"");
  ProductionVersusRules v1 = DefaultProductionVersusRules();
  v1.Version = 1;
  EXPECT_FALSE(GetProductionVersusWave(v1, 1));
  EXPECT_TRUE(GetProductionVersusWave(DefaultProductionVersusRules(), 1));
}

TEST_F(VersusLiveTest, Kits) {
  EXPECT_FALSE(ProductionVersusTowerKitFor("hero_adagio"));
  EXPECT_FALSE(ProductionVersusTowerKitFor("laser"));
  std::optional<ProductionVersusTowerKit> pulse = ProductionVersusTowerKitFor("pulse");
  ASSERT_TRUE(pulse);
  EXPECT_EQ(pulse->ModeCount, 2);
  EXPECT_EQ(pulse->Modes[0], "sniper");
  EXPECT_EQ(pulse->Modes[1], "overclock");
  EXPECT_EQ(pulse->SkillIDs(), (std::vector<std::string>{"pulse_util_4", "pulse_spd_4", "pulse_ult"}));
  std::optional<ProductionVersusTowerKit> slowing = ProductionVersusTowerKitFor("slowing");
  ASSERT_TRUE(slowing);
  EXPECT_EQ(slowing->ModeCount, 3);
  EXPECT_EQ(slowing->UltimateSkill, "slow_ult");
  EXPECT_EQ(slowing->Modes[1], "freeze_ray");
}

TEST_F(VersusLiveTest, SuddenDeath) {
  const ProductionVersusRules rules = DefaultProductionVersusRules();
  EXPECT_EQ(ProductionVersusSuddenDeathMultipliers(rules, 15).Health, 1.0);
  EXPECT_EQ(ProductionVersusSuddenDeathMultipliers(rules, 16).Health, 1.12);
  EXPECT_EQ(ProductionVersusSuddenDeathMultipliers(rules, 16).Speed, 1.05);
}

}  // namespace
}  // namespace lq::data
