// Which controller is in use and how the player is pointing: with the mouse,
// with a virtual cursor driven by a stick, or by stepping through menus.
// Each tick it adopts or drops a standard-layout pad, records the buttons
// that went down, applies the sticks' dead zone, hands control between mouse
// and pad, and moves the virtual cursor. Positions are reference pixels.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/gamepad.h"
#include "engine/key.h"
#include "internal/input/prompts.h"
#include "internal/input/stick_nav.h"

namespace lq::input {

class Gamepad {
 public:
  // The reference size bounds the cursor, which starts in its middle.
  Gamepad(int64_t width, int64_t height);

  bool Connected = false;
  engine::GamepadID ID = -1;
  // Of the last adopted pad; kept when it is unplugged.
  ControllerFamily Family = FamilyNone;
  std::string Name;
  double CursorX = 0, CursorY = 0;
  // The pad is in charge: its bindings count and the virtual cursor shows
  // (unless NavMode).
  bool CursorActive = false;
  bool MouseCursorActive = true;
  // Stepping through menus; no cursor is drawn.
  bool NavMode = false;
  double CursorSpeed = 600;  // reference pixels per second at full deflection
  double ScreenW = 0, ScreenH = 0;
  // Went down this tick.
  bool Confirm = false, Cancel = false, ActionX = false, ActionY = false, BumperL = false, BumperR = false,
       TriggerL = false, TriggerR = false, Start = false, Back = false, StickL = false, StickR = false,
       DPadUp = false, DPadDown = false, DPadLeft = false, DPadRight = false;
  // After the dead zone, −1 … 1, positive right and down.
  double LeftX = 0, LeftY = 0, RightX = 0, RightY = 0;
  StickNav NavVertical{0.4, 0.125}, NavHorizontal{0.4, 0.125};
  // The mouse in reference pixels; set before the first update.
  std::function<std::pair<double, double>()> CursorPosFunc;

  // Ignored unless both are positive; clamps the cursor into the new size.
  void SetScreenSize(int64_t width, int64_t height);
  void Update(double dt);
  bool IsButtonJustPressed(engine::StandardGamepadButton button) const;
  bool IsButtonPressed(engine::StandardGamepadButton button) const;
  // A face, shoulder, trigger or centre button went down (sticks and D-pad
  // excluded).
  bool AnyButtonPressed() const;
  double Time() const { return time_; }
  void SetCursorSpeed(double speed) { CursorSpeed = speed; }
  // 0 … 4: 300, 450, 600, 800, 1000 px/s; out-of-range presets clamp.
  void SetCursorSpeedPreset(int64_t preset);
  std::string_view ConfirmLabel() const;
  std::string_view CancelLabel() const;
  void Close();

 private:
  void adoptOrDrop();
  void readButtons();
  void readSticks();
  void activateOnUse();
  void moveCursor(double dt);
  void clampCursor();
  void mouseCheck();

  std::vector<engine::GamepadID> gpIDs_;
  std::vector<engine::Key> justPressedKeys_;
  double prevMouseX_ = 0, prevMouseY_ = 0;
  double time_ = 0;
  bool prevTriggerL_ = false, prevTriggerR_ = false;
};

// A stick shorter than 0.15 reads (0, 0); beyond it the length is rescaled
// so it runs from 0 at the dead zone's edge to 1 at full deflection.
std::pair<double, double> ApplyRadialDeadZone(double x, double y);

}  // namespace lq::input
