#include "engine/internal/gamepad/gamepad.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace engine::gamepad {
namespace {

// A controller with settable raw state; optionally mapped by the database.
class fakeGamepad final : public nativeGamepad, public databaseMappedGamepad {
 public:
  std::vector<bool> buttons = std::vector<bool>(12);
  std::vector<double> axes = std::vector<double>(4);
  std::vector<int> hats = std::vector<int>(1);
  bool inDatabase = false;
  std::vector<bool> databaseButtons = std::vector<bool>(kStandardButtonCount);
  std::vector<double> databaseAxes = std::vector<double>(kStandardAxisCount);

  int axisCount() override { return static_cast<int>(axes.size()); }
  double axisValue(int axis) override { return axes.at(axis); }
  int buttonCount() override { return static_cast<int>(buttons.size()); }
  double buttonValue(int button) override { return buttons.at(button) ? 1 : 0; }
  bool hasOwnStandardLayoutMapping() override { return false; }
  int hatCount() override { return static_cast<int>(hats.size()); }
  int hatState(int hat) override { return hats.at(hat); }
  bool isAxisReady(int) override { return true; }
  bool isButtonPressed(int button) override { return buttons.at(button); }
  std::optional<mappingItem> standardAxisInOwnMapping(int) override { return std::nullopt; }
  std::optional<mappingItem> standardButtonInOwnMapping(int) override { return std::nullopt; }

  bool hasStandardLayoutInDatabase() override { return inDatabase; }
  double databaseStandardAxisValue(int axis) override { return databaseAxes.at(axis); }
  bool isDatabaseStandardButtonPressed(int button) override { return databaseButtons.at(button); }
};

// A device that maps itself: standard button b and axis a are read from
// the items given.
class selfMappedGamepad final : public nativeGamepad {
 public:
  std::vector<double> buttons = std::vector<double>(4);
  std::vector<double> axes = std::vector<double>(4);
  std::vector<bool> axisReady = std::vector<bool>(4, true);
  std::vector<std::optional<mappingItem>> buttonMap = std::vector<std::optional<mappingItem>>(kStandardButtonCount);
  std::vector<std::optional<mappingItem>> axisMap = std::vector<std::optional<mappingItem>>(kStandardAxisCount);

  int axisCount() override { return static_cast<int>(axes.size()); }
  double axisValue(int axis) override { return axes.at(axis); }
  int buttonCount() override { return static_cast<int>(buttons.size()); }
  double buttonValue(int button) override { return buttons.at(button); }
  bool hasOwnStandardLayoutMapping() override { return true; }
  int hatCount() override { return 0; }
  int hatState(int) override { return 0; }
  bool isAxisReady(int axis) override { return axisReady.at(axis); }
  bool isButtonPressed(int button) override { return buttons.at(button) > kButtonPressedThreshold; }
  std::optional<mappingItem> standardAxisInOwnMapping(int axis) override { return axisMap.at(axis); }
  std::optional<mappingItem> standardButtonInOwnMapping(int button) override { return buttonMap.at(button); }
};

std::unique_ptr<Gamepad> newPad(std::unique_ptr<nativeGamepad> native, std::string name = "pad") {
  return std::make_unique<Gamepad>(std::move(name), "sdl", std::move(native));
}

std::vector<ID> ids(gamepads& set) {
  std::vector<ID> out;
  set.AppendGamepadIDs(out);
  return out;
}

TEST(GamepadSetTest, IdentifiersAreSlotsAndEmptySlotsAreReused) {
  gamepads set(nullptr);
  EXPECT_EQ(set.add(newPad(std::make_unique<fakeGamepad>())), 0);
  EXPECT_EQ(set.add(newPad(std::make_unique<fakeGamepad>())), 1);
  EXPECT_EQ(set.add(newPad(std::make_unique<fakeGamepad>())), 2);
  set.remove(1);
  EXPECT_EQ(ids(set), (std::vector<ID>{0, 2}));
  EXPECT_EQ(set.add(newPad(std::make_unique<fakeGamepad>())), 1);
  EXPECT_EQ(ids(set), (std::vector<ID>{0, 1, 2}));
}

TEST(GamepadSetTest, IdentifiersThatNameNoGamepad) {
  gamepads set(nullptr);
  set.add(newPad(std::make_unique<fakeGamepad>()));
  set.add(newPad(std::make_unique<fakeGamepad>()));
  set.remove(0);
  for (ID id : {ID{-1}, ID{0}, ID{2}, ID{100}}) {
    EXPECT_TRUE(set.with(id, [](Gamepad* g) { return g == nullptr; })) << id;
  }
  EXPECT_TRUE(set.with(1, [](Gamepad* g) { return g != nullptr; }));
}

TEST(GamepadSetTest, UpdateAsksTheSourceForDevices) {
  struct source final : nativeGamepads {
    int calls = 0;
    base::Status update(gamepadList& list) override {
      if (++calls == 1) list.add(newPad(std::make_unique<fakeGamepad>()));
      if (calls == 3) return base::Fail("lost");
      return {};
    }
  };
  auto owned = std::make_unique<source>();
  source* src = owned.get();
  gamepads set(std::move(owned));
  ASSERT_TRUE(set.Update());
  EXPECT_EQ(ids(set), (std::vector<ID>{0}));
  ASSERT_TRUE(set.Update());
  base::Status s = set.Update();
  ASSERT_FALSE(s);
  EXPECT_EQ(s.error().Text(), "lost");
  EXPECT_EQ(src->calls, 3);
}

TEST(GamepadTest, RawButtonsThenFourPerHat) {
  auto native = std::make_unique<fakeGamepad>();
  fakeGamepad* f = native.get();
  Gamepad pad("pad", "sdl", std::move(native));
  f->buttons[11] = true;
  f->hats[0] = 0b1001;  // up and left

  struct Case {
    int64_t button;
    bool pressed;
  };
  for (Case c : std::vector<Case>{{-1, false},
                                  {0, false},
                                  {11, true},
                                  {12, true},  // hat bit 0
                                  {13, false},
                                  {14, false},
                                  {15, true},  // hat bit 3
                                  {16, false},
                                  {1000, false}}) {
    EXPECT_EQ(pad.IsButtonPressed(c.button), c.pressed) << c.button;
  }
}

TEST(GamepadTest, DatabaseLayoutOnlyWhenTheDatabaseKnowsTheDevice) {
  auto native = std::make_unique<fakeGamepad>();
  fakeGamepad* f = native.get();
  Gamepad pad("pad", "sdl", std::move(native));
  f->databaseButtons[7] = true;
  f->databaseAxes[1] = 0.25;

  EXPECT_FALSE(pad.IsStandardLayoutAvailable());
  EXPECT_FALSE(pad.IsStandardButtonPressed(7));
  EXPECT_EQ(pad.StandardAxisValue(1), 0);

  f->inDatabase = true;
  EXPECT_TRUE(pad.IsStandardLayoutAvailable());
  EXPECT_TRUE(pad.IsStandardButtonPressed(7));
  EXPECT_FALSE(pad.IsStandardButtonPressed(6));
  EXPECT_FALSE(pad.IsStandardButtonPressed(17));
  EXPECT_FALSE(pad.IsStandardButtonPressed(-1));
  EXPECT_EQ(pad.StandardAxisValue(1), 0.25);
  EXPECT_EQ(pad.StandardAxisValue(4), 0);
}

TEST(GamepadTest, OwnMappingReadsButtonsAndAxesEitherWay) {
  auto native = std::make_unique<selfMappedGamepad>();
  selfMappedGamepad* f = native.get();
  Gamepad pad("pad", "sdl", std::move(native));
  using S = mappingItem::Source;
  f->buttonMap[0] = mappingItem{S::Button, 2};
  f->buttonMap[6] = mappingItem{S::Axis, 3};  // a trigger on an axis
  f->axisMap[0] = mappingItem{S::Axis, 1};
  f->axisMap[1] = mappingItem{S::Button, 0};  // an axis from an analogue button

  EXPECT_TRUE(pad.IsStandardLayoutAvailable());

  f->buttons[2] = 0.5;
  EXPECT_TRUE(pad.IsStandardButtonPressed(0));
  EXPECT_FALSE(pad.IsStandardButtonPressed(1));  // unmapped

  // The trigger axis runs -1 (rest) .. 1; pressed above 30/255 of the way.
  f->axes[3] = -1;
  EXPECT_FALSE(pad.IsStandardButtonPressed(6));
  f->axes[3] = -0.75;  // 0.125 of the way
  EXPECT_TRUE(pad.IsStandardButtonPressed(6));
  f->axisReady[3] = false;
  EXPECT_FALSE(pad.IsStandardButtonPressed(6));

  f->axes[1] = -0.3;
  EXPECT_EQ(pad.StandardAxisValue(0), -0.3);
  f->axisReady[1] = false;
  EXPECT_EQ(pad.StandardAxisValue(0), 0);

  f->buttons[0] = 0.75;
  EXPECT_EQ(pad.StandardAxisValue(1), 0.5);
  EXPECT_EQ(pad.StandardAxisValue(2), 0);  // unmapped
}

}  // namespace
}  // namespace engine::gamepad
