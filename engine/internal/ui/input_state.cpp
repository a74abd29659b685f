#include "engine/internal/ui/input_state.h"

namespace engine::ui {
namespace {

bool isPressed(InputTime pressed, InputTime released, int64_t tick) {
  if (pressed > released) return true;
  // Pressed and released between two ticks: it reads pressed during the
  // tick both stamps fall in.
  return pressed > 0 && Tick(pressed) == tick;
}

bool isJust(InputTime t, int64_t tick) { return t > 0 && Tick(t) == tick; }

int64_t pressDuration(InputTime pressed, InputTime released, int64_t tick) {
  if (pressed == 0 || released > pressed) return 0;
  return tick - Tick(pressed) + 1;
}

bool validKey(Key key) { return key >= 0 && key < kKeyCount; }
bool validButton(MouseButton b) { return b >= 0 && b < kMouseButtonCount; }

}  // namespace

bool InputState::IsKeyPressed(Key key, int64_t tick) const {
  if (!validKey(key)) return false;
  auto either = [&](Key left, Key right) { return IsKeyPressed(left, tick) || IsKeyPressed(right, tick); };
  switch (key) {
    case KeyAlt:
      return either(KeyAltLeft, KeyAltRight);
    case KeyControl:
      return either(KeyControlLeft, KeyControlRight);
    case KeyShift:
      return either(KeyShiftLeft, KeyShiftRight);
    case KeyMeta:
      return either(KeyMetaLeft, KeyMetaRight);
    default:
      return isPressed(KeyPressedTimes[key], KeyReleasedTimes[key], tick);
  }
}

bool InputState::IsKeyJustPressed(Key key, int64_t tick) const {
  return validKey(key) && isJust(KeyPressedTimes[key], tick);
}

bool InputState::IsKeyJustReleased(Key key, int64_t tick) const {
  return validKey(key) && isJust(KeyReleasedTimes[key], tick);
}

int64_t InputState::KeyPressDuration(Key key, int64_t tick) const {
  if (!validKey(key)) return 0;
  return pressDuration(KeyPressedTimes[key], KeyReleasedTimes[key], tick);
}

bool InputState::IsMouseButtonPressed(MouseButton button, int64_t tick) const {
  return validButton(button) &&
         isPressed(MouseButtonPressedTimes[button], MouseButtonReleasedTimes[button], tick);
}

bool InputState::IsMouseButtonJustPressed(MouseButton button, int64_t tick) const {
  return validButton(button) && isJust(MouseButtonPressedTimes[button], tick);
}

bool InputState::IsMouseButtonJustReleased(MouseButton button, int64_t tick) const {
  return validButton(button) && isJust(MouseButtonReleasedTimes[button], tick);
}

int64_t InputState::MouseButtonPressDuration(MouseButton button, int64_t tick) const {
  if (!validButton(button)) return 0;
  return pressDuration(MouseButtonPressedTimes[button], MouseButtonReleasedTimes[button], tick);
}

void InputState::copyAndReset(InputState& dst) {
  dst.KeyPressedTimes = KeyPressedTimes;
  dst.KeyReleasedTimes = KeyReleasedTimes;
  dst.MouseButtonPressedTimes = MouseButtonPressedTimes;
  dst.MouseButtonReleasedTimes = MouseButtonReleasedTimes;
  dst.CursorX = CursorX;
  dst.CursorY = CursorY;
  dst.WheelX = WheelX;
  dst.WheelY = WheelY;
  dst.Touches.assign(Touches.begin(), Touches.end());
  dst.Runes.assign(Runes.begin(), Runes.end());
  dst.WindowBeingClosed = WindowBeingClosed;
  dst.DroppedFiles = DroppedFiles;

  WheelX = 0;
  WheelY = 0;
  Runes.clear();
  WindowBeingClosed = false;
  DroppedFiles.reset();
}

}  // namespace engine::ui
