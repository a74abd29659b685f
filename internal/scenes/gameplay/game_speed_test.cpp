#include <cmath>
#include <cstdlib>
#include <limits>

#include <gtest/gtest.h>

#include "internal/scenes/gameplay/match_connection_test_util.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

class GameSpeed : public ::testing::Test {
 protected:
  void SetUp() override { unsetenv("LANTERNQUILL_DEBUG_GAME_SPEEDS"); }
  void TearDown() override { unsetenv("LANTERNQUILL_DEBUG_GAME_SPEEDS"); }
  Scene scene;
};

TEST_F(GameSpeed, PlayersStopAtTwoAndAHalf) {
  EXPECT_TRUE(scene.setGameSpeedIndex(4));
  EXPECT_EQ(scene.gameSpeed, 2.5);
  EXPECT_FALSE(scene.setGameSpeedIndex(5));
  EXPECT_FALSE(scene.setGameSpeedIndex(-1));
  EXPECT_EQ(scene.gameSpeedIndex, 4);
  EXPECT_EQ(scene.gameSpeed, 2.5);
}

TEST_F(GameSpeed, DeveloperVariableUnlocksTheFastSpeeds) {
  struct Case {
    const char* value;
    bool unlocked;
  };
  for (const Case& c : {Case{" TRUE ", true}, Case{"1", true}, Case{"on", true}, Case{"Yes", true},
                        Case{"2", false}, Case{"enabled", false}, Case{"", false}}) {
    setenv("LANTERNQUILL_DEBUG_GAME_SPEEDS", c.value, 1);
    Scene s;
    EXPECT_EQ(s.setGameSpeedIndex(9), c.unlocked) << '"' << c.value << '"';
    if (c.unlocked) EXPECT_EQ(s.gameSpeed, 100);
  }
}

TEST_F(GameSpeed, AConnectionKeepsTheLimitWhateverTheVariable) {
  setenv("LANTERNQUILL_DEBUG_GAME_SPEEDS", "true", 1);
  RecordingConnection conn;
  scene.SetMultiplayerConn(&conn, true, 7);
  EXPECT_EQ(scene.maxAllowedGameSpeedIndex(), 4);
  EXPECT_FALSE(scene.setGameSpeedIndex(5));
}

TEST_F(GameSpeed, RawSpeedsFromReplays) {
  EXPECT_TRUE(scene.validAllowedSimSpeed(0));
  EXPECT_TRUE(scene.validAllowedSimSpeed(2.5));
  EXPECT_TRUE(scene.validAllowedSimSpeed(1.25));
  EXPECT_FALSE(scene.validAllowedSimSpeed(2.6));
  EXPECT_FALSE(scene.validAllowedSimSpeed(std::nan("")));
  EXPECT_FALSE(scene.validAllowedSimSpeed(std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(scene.validAllowedSimSpeed(-0.5));
}

}  // namespace
}  // namespace lq::gameplay
