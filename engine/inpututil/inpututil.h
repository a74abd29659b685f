// Edges of input: what went down in this tick, and how long gamepad buttons
// have been held. Keys and mouse buttons are judged on the tick's input
// snapshot at engine::Tick(); gamepad press durations are counted before
// every update over the standard buttons of every gamepad, the automation's
// virtual one included.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/gamepad.h"
#include "engine/input.h"
#include "engine/key.h"

namespace engine::inpututil {

// Gamepad slots whose press durations are counted; later slots read 0.
inline constexpr int kCountedGamepads = 16;

bool IsKeyJustPressed(Key key);
bool IsKeyJustReleased(Key key);
// Ticks the key has been down, 0 when up.
int64_t KeyPressDuration(Key key);
// Appends every key that went down in this tick, in ascending key code.
void AppendJustPressedKeys(std::vector<Key>& keys);

bool IsMouseButtonJustPressed(MouseButton button);
bool IsMouseButtonJustReleased(MouseButton button);

// Ticks the standard button has been down, 0 when up.
int64_t StandardGamepadButtonPressDuration(GamepadID id, StandardGamepadButton button);
bool IsStandardGamepadButtonJustPressed(GamepadID id, StandardGamepadButton button);

}  // namespace engine::inpututil
