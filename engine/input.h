// The input the game reads during an update: a snapshot taken once per tick,
// with the automation's virtual input already merged, so every query of one
// update sees the same input. Any thread may ask.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/internal/ui/game.h"
#include "engine/internal/ui/input_state.h"
#include "engine/key.h"

namespace engine {

using MouseButton = ui::MouseButton;
inline constexpr MouseButton MouseButtonLeft = ui::MouseButton0;
inline constexpr MouseButton MouseButtonMiddle = ui::MouseButton1;
inline constexpr MouseButton MouseButtonRight = ui::MouseButton2;

using TouchID = ui::TouchID;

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

// Replaces the snapshot under its lock: the run loop hands in the reader of
// the accumulated input once per tick, and the virtual input is merged
// into the copy.
void updateInputSnapshot(const ui::InputStateReader& read);
// Hands this tick's snapshot, under its lock, to read with context (the
// input helpers of engine/inpututil judge it against Tick()).
void readInputSnapshot(void (*read)(const ui::InputState& state, void* context), void* context);

}  // namespace engine
