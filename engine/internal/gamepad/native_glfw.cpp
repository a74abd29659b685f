#include "engine/internal/gamepad/native_glfw.h"

#include <GLFW/glfw3.h>

#include <array>
#include <string>
#include <vector>

#include "engine/internal/glfwerr/glfwerr.h"

namespace engine::gamepad {
namespace {

// Where each standard button sits in the window layer's mapped state: a
// mapped button, or (for the triggers) a mapped axis.
constexpr std::array<mappingItem, kStandardButtonCount> kStandardButtonsInGLFW = {{
    {mappingItem::Source::Button, GLFW_GAMEPAD_BUTTON_A},
    {mappingItem::Source::Button, GLFW_GAMEPAD_BUTTON_B},
    {mappingItem::Source::Button, GLFW_GAMEPAD_BUTTON_X},
    {mappingItem::Source::Button, GLFW_GAMEPAD_BUTTON_Y},
    {mappingItem::Source::Button, GLFW_GAMEPAD_BUTTON_LEFT_BUMPER},
    {mappingItem::Source::Button, GLFW_GAMEPAD_BUTTON_RIGHT_BUMPER},
    {mappingItem::Source::Axis, GLFW_GAMEPAD_AXIS_LEFT_TRIGGER},
    {mappingItem::Source::Axis, GLFW_GAMEPAD_AXIS_RIGHT_TRIGGER},
    {mappingItem::Source::Button, GLFW_GAMEPAD_BUTTON_BACK},
    {mappingItem::Source::Button, GLFW_GAMEPAD_BUTTON_START},
    {mappingItem::Source::Button, GLFW_GAMEPAD_BUTTON_LEFT_THUMB},
    {mappingItem::Source::Button, GLFW_GAMEPAD_BUTTON_RIGHT_THUMB},
    {mappingItem::Source::Button, GLFW_GAMEPAD_BUTTON_DPAD_UP},
    {mappingItem::Source::Button, GLFW_GAMEPAD_BUTTON_DPAD_DOWN},
    {mappingItem::Source::Button, GLFW_GAMEPAD_BUTTON_DPAD_LEFT},
    {mappingItem::Source::Button, GLFW_GAMEPAD_BUTTON_DPAD_RIGHT},
    {mappingItem::Source::Button, GLFW_GAMEPAD_BUTTON_GUIDE},
}};

// One joystick, with its state as of the latest frame.
class glfwGamepad final : public nativeGamepad, public databaseMappedGamepad {
 public:
  explicit glfwGamepad(int jid) : jid_(jid) {}

  void refresh() {
    int n = 0;
    const float* axes = glfwGetJoystickAxes(jid_, &n);
    axes_.assign(axes, axes + (axes != nullptr ? n : 0));
    const unsigned char* buttons = glfwGetJoystickButtons(jid_, &n);
    buttons_.assign(buttons, buttons + (buttons != nullptr ? n : 0));
    const unsigned char* hats = glfwGetJoystickHats(jid_, &n);
    hats_.assign(hats, hats + (hats != nullptr ? n : 0));
    mapped_ = glfwGetGamepadState(jid_, &state_) == GLFW_TRUE;
  }

  int axisCount() override { return static_cast<int>(axes_.size()); }
  double axisValue(int axis) override { return inRange(axis, axes_) ? axes_[axis] : 0; }
  int buttonCount() override { return static_cast<int>(buttons_.size()); }
  double buttonValue(int button) override { return isButtonPressed(button) ? 1 : 0; }
  bool hasOwnStandardLayoutMapping() override { return false; }
  int hatCount() override { return static_cast<int>(hats_.size()); }
  int hatState(int hat) override { return inRange(hat, hats_) ? hats_[hat] : 0; }
  bool isAxisReady(int axis) override { return inRange(axis, axes_); }
  bool isButtonPressed(int button) override { return inRange(button, buttons_) && buttons_[button] == GLFW_PRESS; }
  std::optional<mappingItem> standardAxisInOwnMapping(int) override { return std::nullopt; }
  std::optional<mappingItem> standardButtonInOwnMapping(int) override { return std::nullopt; }

  bool hasStandardLayoutInDatabase() override { return mapped_; }
  double databaseStandardAxisValue(int axis) override { return standardAxisValueInGLFWState(state_, axis); }
  bool isDatabaseStandardButtonPressed(int button) override {
    return isStandardButtonPressedInGLFWState(state_, button);
  }

 private:
  template <typename V>
  static bool inRange(int i, const V& v) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size();
  }

  int jid_;
  std::vector<float> axes_;
  std::vector<unsigned char> buttons_;
  std::vector<unsigned char> hats_;
  bool mapped_ = false;
  GLFWgamepadstate state_{};
};

class glfwGamepads final : public nativeGamepads {
 public:
  base::Status update(gamepadList& list) override {
    for (int jid = 0; jid < kJoysticks; ++jid) {
      joystick& j = joysticks_[jid];
      const bool present = glfwJoystickPresent(jid) == GLFW_TRUE;
      if (present && j.device == nullptr) connect(list, jid);
      if (!present && j.device != nullptr) {
        list.remove(j.id);
        j = {};
      }
      if (j.device != nullptr) j.device->refresh();
    }
    // The failure the window layer recorded during the poll, if any.
    return glfwerr::takeGLFWError();
  }

 private:
  static constexpr int kJoysticks = GLFW_JOYSTICK_LAST + 1;

  struct joystick {
    glfwGamepad* device = nullptr;  // owned by its record in the list
    ID id = -1;
  };

  void connect(gamepadList& list, int jid) {
    const char* mappedName = glfwJoystickIsGamepad(jid) == GLFW_TRUE ? glfwGetGamepadName(jid) : nullptr;
    const char* name = mappedName != nullptr ? mappedName : glfwGetJoystickName(jid);
    const char* guid = glfwGetJoystickGUID(jid);
    auto device = std::make_unique<glfwGamepad>(jid);
    glfwGamepad* raw = device.get();
    ID id = list.add(std::make_unique<Gamepad>(name != nullptr ? name : "", guid != nullptr ? guid : "",
                                               std::move(device)));
    joysticks_[jid] = {raw, id};
  }

  std::array<joystick, kJoysticks> joysticks_{};
};

}  // namespace

std::unique_ptr<nativeGamepads> newGLFWGamepads() { return std::make_unique<glfwGamepads>(); }

bool isStandardButtonPressedInGLFWState(const GLFWgamepadstate& state, int button) {
  if (button < 0 || button >= kStandardButtonCount) return false;
  const mappingItem& item = kStandardButtonsInGLFW[button];
  if (item.source == mappingItem::Source::Button) return state.buttons[item.index] == GLFW_PRESS;
  // Mapped triggers rest at -1.
  return state.axes[item.index] * 0.5 + 0.5 > kButtonPressedThreshold;
}

double standardAxisValueInGLFWState(const GLFWgamepadstate& state, int axis) {
  if (axis < 0 || axis >= kStandardAxisCount) return 0;
  return state.axes[axis];
}

}  // namespace engine::gamepad
