#include "engine/internal/gamepad/virtual_gamepad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace engine::gamepad {
namespace {

// A real controller: no standard layout, nothing pressed.
class realGamepad final : public nativeGamepad {
 public:
  int axisCount() override { return 0; }
  double axisValue(int) override { return 0; }
  int buttonCount() override { return 0; }
  double buttonValue(int) override { return 0; }
  bool hasOwnStandardLayoutMapping() override { return false; }
  int hatCount() override { return 0; }
  int hatState(int) override { return 0; }
  bool isAxisReady(int) override { return false; }
  bool isButtonPressed(int) override { return false; }
  std::optional<mappingItem> standardAxisInOwnMapping(int) override { return std::nullopt; }
  std::optional<mappingItem> standardButtonInOwnMapping(int) override { return std::nullopt; }
};

ID addReal(gamepads& set) {
  return set.add(std::make_unique<Gamepad>("Real Pad", "0300", std::make_unique<realGamepad>()));
}

std::vector<ID> ids(gamepads& set) {
  std::vector<ID> out;
  set.AppendGamepadIDs(out);
  return out;
}

bool standardPressed(gamepads& set, ID id, int64_t button) {
  return set.with(id, [&](Gamepad* g) { return g != nullptr && g->IsStandardButtonPressed(button); });
}

double standardAxis(gamepads& set, ID id, int64_t axis) {
  return set.with(id, [&](Gamepad* g) { return g != nullptr ? g->StandardAxisValue(axis) : 0.0; });
}

TEST(VirtualGamepadTest, EnsureCreatesOnceAndListsItUnderItsName) {
  gamepads set(nullptr);
  virtualGamepad v(set);
  ID id = v.Ensure();
  EXPECT_EQ(v.Ensure(), id);
  EXPECT_EQ(ids(set), std::vector<ID>{id});
  set.with(id, [](Gamepad* g) {
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Name(), "Virtual Gamepad (MCP)");
    EXPECT_EQ(g->SDLID(), "lanternquill-virtual");
    EXPECT_TRUE(g->IsStandardLayoutAvailable());
  });
}

TEST(VirtualGamepadTest, TakesTheNextSlotOrTheFirstEmptyOne) {
  gamepads beside(nullptr);
  EXPECT_EQ(addReal(beside), 0);
  EXPECT_EQ(virtualGamepad(beside).Ensure(), 1);

  gamepads replacing(nullptr);
  addReal(replacing);
  addReal(replacing);
  replacing.remove(0);
  EXPECT_EQ(virtualGamepad(replacing).Ensure(), 0);
  EXPECT_EQ(ids(replacing), (std::vector<ID>{0, 1}));
}

TEST(VirtualGamepadTest, SettersBeforeEnsureChangeNothing) {
  gamepads set(nullptr);
  virtualGamepad v(set);
  v.SetButton(0, 1);
  v.SetAxis(0, 1);
  ID id = v.Ensure();
  EXPECT_FALSE(standardPressed(set, id, 0));
  EXPECT_EQ(standardAxis(set, id, 0), 0);
}

TEST(VirtualGamepadTest, ButtonsAnswerStandardQueriesAtTheThreshold) {
  gamepads set(nullptr);
  virtualGamepad v(set);
  ID id = v.Ensure();
  struct Case {
    int64_t button;
    double value;
    bool pressed;
  };
  for (Case c : std::vector<Case>{{0, 0.12, true}, {0, 0.11, false}, {5, 5.0, true}, {16, 1, true}, {12, 0, false}}) {
    v.SetButton(c.button, c.value);
    EXPECT_EQ(standardPressed(set, id, c.button), c.pressed) << c.button << " " << c.value;
  }
  // Stored unclamped.
  v.SetButton(3, 5.0);
  EXPECT_EQ(set.with(id, [](Gamepad* g) { return g->native().buttonValue(3); }), 5.0);
  // Raw buttons are the same numbers.
  EXPECT_TRUE(set.with(id, [](Gamepad* g) { return g->IsButtonPressed(3); }));
  // Indices outside the gamepad's buttons are ignored.
  v.SetButton(18, 1);
  v.SetButton(-1, 1);
  EXPECT_FALSE(set.with(id, [](Gamepad* g) { return g->IsButtonPressed(18); }));
}

TEST(VirtualGamepadTest, AxesAreClampedAndReadBackExactly) {
  gamepads set(nullptr);
  virtualGamepad v(set);
  ID id = v.Ensure();
  struct Case {
    int64_t axis;
    double value;
    double read;
  };
  for (Case c : std::vector<Case>{{0, 0.1, 0.1}, {1, -3, -1}, {2, 2, 1}, {3, -0.7071, -0.7071}}) {
    v.SetAxis(c.axis, c.value);
    EXPECT_EQ(standardAxis(set, id, c.axis), c.read) << c.axis;
  }
  v.SetAxis(4, 0.5);
  v.SetAxis(-1, 0.5);
  for (int64_t a = 0; a < 4; ++a) EXPECT_NE(standardAxis(set, id, a), 0.5);

  v.SetAxis(0, std::numeric_limits<double>::quiet_NaN());
  EXPECT_TRUE(std::isnan(standardAxis(set, id, 0)));
}

TEST(VirtualGamepadTest, ProcessGamepadIsListedInTheProcessSet) {
  ID id = EnsureVirtualGamepad();
  EXPECT_EQ(EnsureVirtualGamepad(), id);
  SetVirtualGamepadButton(1, 1);
  SetVirtualGamepadAxis(2, -0.5);
  EXPECT_EQ(ids(theGamepads()), std::vector<ID>{id});
  EXPECT_TRUE(standardPressed(theGamepads(), id, 1));
  EXPECT_EQ(standardAxis(theGamepads(), id, 2), -0.5);
}

}  // namespace
}  // namespace engine::gamepad
