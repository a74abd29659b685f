// The input the game reads during an update: a snapshot taken once per tick,
// with the automation's virtual input already merged, so every query of one
// update sees the same input. Any thread may ask.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/key.h"

namespace engine {

// The same numbers as the engine's input layer; buttons past the right one
// keep their numbers.
enum MouseButton : int {
  MouseButtonLeft = 0,
  MouseButtonMiddle = 1,
  MouseButtonRight = 2,
};

using TouchID = int64_t;

// Pressed in this tick's snapshot; the combined modifier keys read either
// side.
bool IsKeyPressed(Key key);
bool IsMouseButtonPressed(MouseButton button);

// The cursor in the game's logical screen coordinates, each coordinate
// truncated toward zero.
std::pair<int64_t, int64_t> CursorPosition();
// The cursor read from the window at the moment of the call, not from the
// tick's snapshot, in whole layout pixels truncated toward zero: hover tests
// of a frame drawn long after its tick still follow the pointer.
std::pair<int64_t, int64_t> LiveCursorPosition();
// The wheel's movement in this tick; positive y is up.
std::pair<double, double> Wheel();
// Appends the characters typed in this tick.
void AppendInputChars(std::vector<char32_t>& runes);

// Touches; nothing on the desktop makes any.
std::pair<int64_t, int64_t> TouchPosition(TouchID id);
void AppendTouchIDs(std::vector<TouchID>& ids);

}  // namespace engine
