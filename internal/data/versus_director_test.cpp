#include "internal/data/versus_director.h"

#include <gtest/gtest.h>

#include "internal/data/init_test_env.h"

namespace lq::data {
namespace {

class VersusDirectorTest : public InitializedCatalogueTest {};

std::string with(void (*change)(ProductionVersusDirectorRules&)) {
  ProductionVersusDirectorRules r = DefaultProductionVersusDirectorRules();
  change(r);
  base::Status s = r.Validate();
  return s ? "" : s.error().Text();
}

TEST_F(VersusDirectorTest, Checks) {
  const std::string base = "data: invalid production versus director rules: ";
  EXPECT_EQ(with([](auto&) {}), "");
  EXPECT_EQ(with([](auto& r) { r.SignalCap = 99; }), base + "starting Signal/cap");
  EXPECT_EQ(with([](auto& r) { r.SignalCap = 100; r.RushCost = 50; }), "");
  EXPECT_EQ(with([](auto& r) { r.TierThreeLifetimeSignal = 140; }), base + "tier thresholds");
  EXPECT_EQ(with([](auto& r) { r.MaxQueuedPacketsPerSeat = 9; }), base + "packet queue bounds");
  EXPECT_EQ(with([](auto& r) { r.MaxQueuedPacketsPerSeat = 8; }), "");
  EXPECT_EQ(with([](auto& r) { r.RushCost = 250; }), "");
  EXPECT_EQ(with([](auto& r) { r.RushCost = 251; }), base + "RUSH contract");
  EXPECT_EQ(with([](auto& r) { r.RushEnemyCount = 32; }), "");
  EXPECT_EQ(with([](auto& r) { r.RushEnemyCount = 33; }), base + "RUSH enemy count");
  EXPECT_EQ(with([](auto& r) { r.RushEnemyID = "ghost"; }), base + "unknown RUSH enemy \"ghost\"");
  EXPECT_EQ(with([](auto& r) { r.RushEnemyID = "harrier"; }), "");
  EXPECT_EQ(with([](auto& r) { r.FermataAbility = 4; }), base + "FERMATA ability");
}

TEST_F(VersusDirectorTest, SignalAndTiers) {
  const ProductionVersusDirectorRules r = DefaultProductionVersusDirectorRules();
  const std::pair<std::int64_t, int> signal[] = {{0, 0}, {-1, 0}, {4, 35}, {5, 40}, {10, 45}, {215, 250}, {300, 250}};
  for (auto [wave, s] : signal) EXPECT_EQ(ProductionVersusWaveSignal(r, wave), s) << wave;
  EXPECT_EQ(ProductionVersusTier(r, 139), 1);
  EXPECT_EQ(ProductionVersusTier(r, 140), 2);
  EXPECT_EQ(ProductionVersusTier(r, 359), 2);
  EXPECT_EQ(ProductionVersusTier(r, 360), 3);
}

}  // namespace
}  // namespace lq::data
