// The player's input devices as the game uses them: one gamepad and one
// action state, updated every tick in that order, the gamepad's cursor
// bounded by the reference layout and fed the mouse in reference pixels.
#pragma once

#include <cstdint>

#include "internal/game/services.h"
#include "internal/input/actions.h"
#include "internal/input/gamepad.h"

namespace lq::game {

class ControllerInput final : public InputDevices {
 public:
  ControllerInput(int64_t refWidth, int64_t refHeight);

  void Update(double dt) override;
  void SetScreenSize(int64_t w, int64_t h) override { gamepad_.SetScreenSize(w, h); }
  PointerState Pointer() const override;
  void Close() override { gamepad_.Close(); }
  input::Gamepad* Gamepad() override { return &gamepad_; }
  input::Actions* Actions() override { return &actions_; }

 private:
  input::Gamepad gamepad_;
  input::Actions actions_{&gamepad_};
};

}  // namespace lq::game
