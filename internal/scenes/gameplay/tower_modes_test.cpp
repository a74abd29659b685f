#include "internal/scenes/gameplay/tower_modes.h"

#include <gtest/gtest.h>

namespace lq::gameplay {
namespace {

TEST(TowerModes, NamesByIndex) {
  struct Case {
    std::int64_t mode;
    std::string_view name;
  };
  for (Case c : {Case{0, ""}, {1, "spray"}, {7, "gatling"}, {13, "crescendo_mode"}, {16, "overclock"},
                 {42, "overclock"}, {58, "overdrive_chaos"}, {59, ""}, {-1, ""}}) {
    EXPECT_EQ(String(TowerMode{c.mode}), c.name) << c.mode;
  }
}

TEST(TowerModes, ParsingFindsTheLaterOfTwoEqualNames) {
  EXPECT_EQ(ParseTowerMode("overclock"), std::pair(TowerMode{42}, true));
  EXPECT_EQ(ParseTowerMode(""), std::pair(TowerMode{0}, true));
  EXPECT_EQ(ParseTowerMode("full_broadcast"), std::pair(TowerMode{22}, true));
  EXPECT_EQ(ParseTowerMode("no_such_mode"), std::pair(TowerMode{0}, false));
}

TEST(TowerModes, EveryOtherNameParsesBackToItsOwnIndex) {
  for (std::int64_t i = 0; i < kTowerModeCount; ++i) {
    if (i == 16) continue;  // the first "overclock"
    EXPECT_EQ(ParseTowerMode(String(TowerMode{i})).first, TowerMode{i}) << i;
  }
}

}  // namespace
}  // namespace lq::gameplay
