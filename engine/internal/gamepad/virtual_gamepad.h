// A software gamepad for automation: once created it sits in the gamepad set
// beside the real controllers, maps itself to the standard layout, and its
// buttons and axes are whatever automation last set. It is never removed.
// Values are read live, so a value set during an update is seen by every
// later read, later reads of the same tick included.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>

#include "engine/internal/gamepad/gamepad.h"

namespace engine::gamepad {

inline constexpr const char* kVirtualGamepadName = "Virtual Gamepad (MCP)";
inline constexpr const char* kVirtualGamepadSDLID = "lanternquill-virtual";
inline constexpr int kVirtualGamepadButtonCount = 18;
inline constexpr int kVirtualGamepadAxisCount = 4;

class virtualNativeGamepad final : public nativeGamepad {
 public:
  void setButton(int button, double value);
  void setAxis(int axis, double value);

  int axisCount() override { return kVirtualGamepadAxisCount; }
  double axisValue(int axis) override;
  int buttonCount() override { return kVirtualGamepadButtonCount; }
  double buttonValue(int button) override;
  bool hasOwnStandardLayoutMapping() override { return true; }
  int hatCount() override { return 0; }
  int hatState(int) override { return 0; }
  bool isAxisReady(int) override { return true; }
  bool isButtonPressed(int button) override { return buttonValue(button) > kButtonPressedThreshold; }
  std::optional<mappingItem> standardAxisInOwnMapping(int axis) override;
  std::optional<mappingItem> standardButtonInOwnMapping(int button) override;

 private:
  std::mutex m_;
  std::array<double, kVirtualGamepadButtonCount> buttons_{};
  std::array<double, kVirtualGamepadAxisCount> axes_{};
};

// The virtual gamepad of one gamepad set: created by the first ensure.
class virtualGamepad {
 public:
  explicit virtualGamepad(gamepads& set) : set_(set) {}

  // Creates the gamepad on the first call; returns its identifier.
  ID Ensure();
  // Do nothing before Ensure or for an index outside the gamepad's buttons
  // or axes. Button values are stored as given; axis values are clamped to
  // -1..1.
  void SetButton(int64_t button, double value);
  void SetAxis(int64_t axis, double value);

 private:
  virtualNativeGamepad* device();

  gamepads& set_;
  std::mutex mu_;
  virtualNativeGamepad* device_ = nullptr;  // owned by its record in the set
  ID id_ = -1;
};

// The virtual gamepad of the process's gamepad set.
ID EnsureVirtualGamepad();
void SetVirtualGamepadButton(int64_t button, double value);
void SetVirtualGamepadAxis(int64_t axis, double value);

}  // namespace engine::gamepad
