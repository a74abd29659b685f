// The input the game reads during an update: a snapshot taken once per tick,
// so every query of one update sees the same input.
#pragma once

#include <cstdint>

#include "engine/internal/ui/game.h"
#include "engine/internal/ui/input_state.h"
#include "engine/key.h"

namespace engine {

using MouseButton = ui::MouseButton;
inline constexpr MouseButton MouseButtonLeft = ui::MouseButton0;
inline constexpr MouseButton MouseButtonMiddle = ui::MouseButton1;
inline constexpr MouseButton MouseButtonRight = ui::MouseButton2;

// Pressed in this tick's snapshot; the combined modifier keys read either
// side.
bool IsKeyPressed(Key key);
bool IsMouseButtonPressed(MouseButton button);

// Replaces the snapshot under its lock; the run loop hands in the reader of
// the accumulated input once per tick.
void updateInputSnapshot(const ui::InputStateReader& read);

}  // namespace engine
