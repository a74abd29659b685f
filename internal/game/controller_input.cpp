#include "internal/game/controller_input.h"

#include "internal/game/scale.h"

namespace lq::game {

ControllerInput::ControllerInput(int64_t refWidth, int64_t refHeight) : gamepad_(refWidth, refHeight) {
  gamepad_.CursorPosFunc = CursorPosRef;
}

void ControllerInput::Update(double dt) {
  // The pad first: its first press both hands it control and counts as an
  // action press in the same tick.
  gamepad_.Update(dt);
  actions_.Update();
}

PointerState ControllerInput::Pointer() const {
  return {.NavMode = gamepad_.NavMode,
          .CursorActive = gamepad_.CursorActive,
          .MouseCursorActive = gamepad_.MouseCursorActive,
          .CursorX = gamepad_.CursorX,
          .CursorY = gamepad_.CursorY,
          .Time = gamepad_.Time()};
}

}  // namespace lq::game
