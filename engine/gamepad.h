// Gamepads as the game asks for them: real controllers and the automation's
// virtual gamepad, each under the identifier of its slot in the gamepad set.
// Values are read live: real controllers change once per frame, the virtual
// gamepad whenever automation sets it. An identifier that is negative,
// beyond the list or at an empty slot names no gamepad, which answers false,
// 0 or the empty name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

using GamepadID = int64_t;
using GamepadButton = int64_t;

// The buttons of the standard layout, by position.
enum StandardGamepadButton : int64_t {
  StandardGamepadButtonRightBottom,      // bottom face button
  StandardGamepadButtonRightRight,       // right face button
  StandardGamepadButtonRightLeft,        // left face button
  StandardGamepadButtonRightTop,         // top face button
  StandardGamepadButtonFrontTopLeft,     // left bumper
  StandardGamepadButtonFrontTopRight,    // right bumper
  StandardGamepadButtonFrontBottomLeft,  // left trigger
  StandardGamepadButtonFrontBottomRight,  // right trigger
  StandardGamepadButtonCenterLeft,       // back
  StandardGamepadButtonCenterRight,      // start
  StandardGamepadButtonLeftStick,        // left stick press
  StandardGamepadButtonRightStick,       // right stick press
  StandardGamepadButtonLeftTop,          // D-pad up
  StandardGamepadButtonLeftBottom,       // D-pad down
  StandardGamepadButtonLeftLeft,         // D-pad left
  StandardGamepadButtonLeftRight,        // D-pad right
  StandardGamepadButtonCenterCenter,     // centre
  StandardGamepadButtonMax = StandardGamepadButtonCenterCenter,
};

// The axes of the standard layout, -1..1, positive right and down.
enum StandardGamepadAxis : int64_t {
  StandardGamepadAxisLeftStickHorizontal,
  StandardGamepadAxisLeftStickVertical,
  StandardGamepadAxisRightStickHorizontal,
  StandardGamepadAxisRightStickVertical,
  StandardGamepadAxisMax = StandardGamepadAxisRightStickVertical,
};

// Appends the identifiers of all present gamepads, the virtual one included.
void AppendGamepadIDs(std::vector<GamepadID>& ids);
// The controller database's name for the gamepad, else the name the device
// reported.
std::string GamepadName(GamepadID id);
// Raw buttons as the device numbers them, then four per hat (up, right,
// down, left).
bool IsGamepadButtonPressed(GamepadID id, GamepadButton button);
// 0 for an axis the gamepad's layout does not map.
double StandardGamepadAxisValue(GamepadID id, StandardGamepadAxis axis);
bool IsStandardGamepadButtonPressed(GamepadID id, StandardGamepadButton button);
// Whether the controller database or the device itself maps the gamepad to
// the standard layout.
bool IsStandardGamepadLayoutAvailable(GamepadID id);

}  // namespace engine
