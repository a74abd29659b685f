#include <array>

#include <gtest/gtest.h>

#include "internal/data/init.h"
#include "internal/scenes/gameplay/match_connection_test_util.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

class StageEntry : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { data::Init(); }
  Scene scene;
};

// The forced seed is staged again before each entry: it serves one entry.
TEST_F(StageEntry, SameForcedSeedGivesTheSameSimulationStream) {
  std::array<double, 1000> first{}, second{};
  scene.SetLevel(3);
  scene.mcpForcedSeed = 0x5eed;
  scene.OnEnter();
  for (double& f : first) f = scene.randFloat();
  const double cosmeticFirst = scene.visualRNG.Float64();
  EXPECT_EQ(scene.mcpForcedSeed, 0);
  EXPECT_EQ(scene.simRNGSeed, 0x5eed);
  scene.OnExit();

  scene.mcpForcedSeed = 0x5eed;
  scene.OnEnter();
  for (double& f : second) f = scene.randFloat();
  EXPECT_EQ(first, second);
  EXPECT_NE(scene.visualRNG.Float64(), cosmeticFirst);
  scene.OnExit();
}

TEST_F(StageEntry, WithoutAForcedSeedTheClockSeeds) {
  scene.mcpForcedSeed = 77;
  scene.OnEnter();
  EXPECT_EQ(scene.simRNGSeed, 77);
  scene.OnEnter();
  EXPECT_NE(scene.simRNGSeed, 77);
}

TEST_F(StageEntry, NetworkedMatchesUseTheMatchSeedAndKeepTheForcedOne) {
  RecordingConnection conn;
  scene.SetMultiplayerConn(&conn, true, 4242);
  scene.SetMode(7);
  scene.mcpForcedSeed = 5;
  scene.OnEnter();
  EXPECT_EQ(scene.simRNGSeed, 4242);
  EXPECT_EQ(scene.mcpForcedSeed, 5);
}

TEST_F(StageEntry, FreshEndlessRunKeepsItsSeedAsTheWaveSeed) {
  scene.SetMode(1);
  scene.mcpForcedSeed = 123456;
  scene.OnEnter();
  EXPECT_EQ(scene.dailySeed, 123456);
}

TEST_F(StageEntry, ArmsTheFreezeAndExitDisarmsIt) {
  scene.OnEnter();
  EXPECT_TRUE(scene.capacityFrozen);
  EXPECT_EQ(scene.capacityPlan.Towers, 512);
  scene.OnExit();
  EXPECT_FALSE(scene.capacityFrozen);
}

}  // namespace
}  // namespace lq::gameplay
