#include "internal/input/gamepad.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/cursor.h"
#include "engine/inpututil/inpututil.h"
#include "engine/input.h"

namespace lq::input {

namespace {

constexpr double kDeadZone = 0.15;
constexpr std::array<double, 5> kCursorSpeedPresets{300, 450, 600, 800, 1000};

// Keys that step through menus rather than hand control to the mouse.
constexpr std::array<engine::Key, 12> kNavKeys{
    engine::KeyArrowUp, engine::KeyArrowDown, engine::KeyArrowLeft, engine::KeyArrowRight,
    engine::KeyTab,     engine::KeyEnter,     engine::KeyNumpadEnter, engine::KeyEscape,
    engine::KeyComma,   engine::KeyPeriod,    engine::KeyPageUp,    engine::KeyPageDown};

bool isNavKey(engine::Key k) { return std::find(kNavKeys.begin(), kNavKeys.end(), k) != kNavKeys.end(); }

void hidePointer() { engine::SetCursorMode(engine::CursorModeHidden); }

}  // namespace

std::pair<double, double> ApplyRadialDeadZone(double x, double y) {
  const double m = std::hypot(x, y);
  if (m < kDeadZone) return {0, 0};
  const double f = ((m - kDeadZone) / (1 - kDeadZone)) / m;
  return {x * f, y * f};
}

Gamepad::Gamepad(int64_t width, int64_t height)
    : CursorX(static_cast<double>(width) * 0.5),
      CursorY(static_cast<double>(height) * 0.5),
      ScreenW(static_cast<double>(width)),
      ScreenH(static_cast<double>(height)) {
  gpIDs_.reserve(16);
  justPressedKeys_.reserve(16);
}

void Gamepad::SetScreenSize(int64_t width, int64_t height) {
  if (width <= 0 || height <= 0) return;
  ScreenW = static_cast<double>(width);
  ScreenH = static_cast<double>(height);
  clampCursor();
}

void Gamepad::Update(double dt) {
  time_ += dt;
  Confirm = Cancel = ActionX = ActionY = BumperL = BumperR = TriggerL = TriggerR = false;
  Start = Back = StickL = StickR = DPadUp = DPadDown = DPadLeft = DPadRight = false;
  adoptOrDrop();
  if (!Connected) {
    mouseCheck();
    return;
  }
  readButtons();
  readSticks();
  activateOnUse();
  if (DPadUp || DPadDown || DPadLeft || DPadRight || BumperL || BumperR || TriggerL || TriggerR) NavMode = true;
  // A moving stick wins over a step button of the same tick.
  if (std::abs(LeftX) + std::abs(LeftY) + std::abs(RightX) + std::abs(RightY) > 0) NavMode = false;
  if (CursorActive) moveCursor(dt);
  mouseCheck();
}

void Gamepad::adoptOrDrop() {
  gpIDs_.clear();
  engine::AppendGamepadIDs(gpIDs_);
  if (Connected && std::find(gpIDs_.begin(), gpIDs_.end(), ID) == gpIDs_.end()) {
    Connected = false;
    CursorActive = false;
    MouseCursorActive = true;
    hidePointer();
  }
  if (Connected) return;
  for (engine::GamepadID id : gpIDs_) {
    if (!engine::IsStandardGamepadLayoutAvailable(id)) continue;
    Connected = true;
    ID = id;
    Name = engine::GamepadName(id);
    Family = DetectFamily(Name);
    return;
  }
}

void Gamepad::readButtons() {
  using namespace engine;
  const auto just = [&](StandardGamepadButton b) { return inpututil::IsStandardGamepadButtonJustPressed(ID, b); };
  Confirm = just(StandardGamepadButtonRightBottom);
  Cancel = just(StandardGamepadButtonRightRight);
  ActionX = just(StandardGamepadButtonRightLeft);
  ActionY = just(StandardGamepadButtonRightTop);
  BumperL = just(StandardGamepadButtonFrontTopLeft);
  BumperR = just(StandardGamepadButtonFrontTopRight);
  Back = just(StandardGamepadButtonCenterLeft);
  Start = just(StandardGamepadButtonCenterRight);
  StickL = just(StandardGamepadButtonLeftStick);
  StickR = just(StandardGamepadButtonRightStick);
  DPadUp = just(StandardGamepadButtonLeftTop);
  DPadDown = just(StandardGamepadButtonLeftBottom);
  DPadLeft = just(StandardGamepadButtonLeftLeft);
  DPadRight = just(StandardGamepadButtonLeftRight);
  // Triggers are edges of the pressed state, so a held trigger fires once.
  const bool l = IsStandardGamepadButtonPressed(ID, StandardGamepadButtonFrontBottomLeft);
  const bool r = IsStandardGamepadButtonPressed(ID, StandardGamepadButtonFrontBottomRight);
  TriggerL = l && !prevTriggerL_;
  TriggerR = r && !prevTriggerR_;
  prevTriggerL_ = l;
  prevTriggerR_ = r;
}

void Gamepad::readSticks() {
  using namespace engine;
  std::tie(LeftX, LeftY) = ApplyRadialDeadZone(StandardGamepadAxisValue(ID, StandardGamepadAxisLeftStickHorizontal),
                                               StandardGamepadAxisValue(ID, StandardGamepadAxisLeftStickVertical));
  std::tie(RightX, RightY) =
      ApplyRadialDeadZone(StandardGamepadAxisValue(ID, StandardGamepadAxisRightStickHorizontal),
                          StandardGamepadAxisValue(ID, StandardGamepadAxisRightStickVertical));
}

void Gamepad::activateOnUse() {
  const bool used = Confirm || Cancel || ActionX || ActionY || BumperL || BumperR || TriggerL || TriggerR || Start ||
                    Back || StickL || StickR || DPadUp || DPadDown || DPadLeft || DPadRight || LeftX != 0 ||
                    LeftY != 0 || RightX != 0 || RightY != 0;
  if (!used || CursorActive) return;
  CursorActive = true;
  MouseCursorActive = false;
  hidePointer();
  // The virtual cursor starts where the pointer was.
  if (CursorPosFunc) {
    const auto [mx, my] = CursorPosFunc();
    if (mx > 0 || my > 0) {
      CursorX = mx;
      CursorY = my;
    }
  }
}

void Gamepad::moveCursor(double dt) {
  const double m = std::hypot(LeftX, LeftY);
  if (m > 0) {
    // Speed grows with the deflection to the power 1.5: fine aim near the
    // centre, quick travel at the edge.
    const double k = CursorSpeed * dt * std::sqrt(m);
    CursorX += LeftX * k;
    CursorY += LeftY * k;
  }
  clampCursor();
}

void Gamepad::clampCursor() {
  CursorX = std::clamp(CursorX, 0.0, ScreenW);
  CursorY = std::clamp(CursorY, 0.0, ScreenH);
}

void Gamepad::mouseCheck() {
  const auto [mx, my] = CursorPosFunc ? CursorPosFunc() : std::pair<double, double>{0, 0};
  const bool click = engine::inpututil::IsMouseButtonJustPressed(engine::MouseButtonLeft) ||
                     engine::inpututil::IsMouseButtonJustPressed(engine::MouseButtonRight);
  justPressedKeys_.clear();
  engine::inpututil::AppendJustPressedKeys(justPressedKeys_);
  const bool navKey = std::any_of(justPressedKeys_.begin(), justPressedKeys_.end(), isNavKey);
  const bool otherKey = !justPressedKeys_.empty() && !navKey;
  const bool moved = (mx != prevMouseX_ || my != prevMouseY_) && (mx != 0 || my != 0);
  if (moved) {
    prevMouseX_ = mx;
    prevMouseY_ = my;
  }
  if ((moved || click || otherKey) && CursorActive) {
    CursorActive = false;
    MouseCursorActive = true;
    hidePointer();
  }
  if (moved || click) NavMode = false;
  if (navKey) NavMode = true;
}

bool Gamepad::IsButtonJustPressed(engine::StandardGamepadButton button) const {
  if (button == engine::StandardGamepadButtonFrontBottomLeft) return TriggerL;
  if (button == engine::StandardGamepadButtonFrontBottomRight) return TriggerR;
  return engine::inpututil::IsStandardGamepadButtonJustPressed(ID, button);
}

bool Gamepad::IsButtonPressed(engine::StandardGamepadButton button) const {
  return engine::IsStandardGamepadButtonPressed(ID, button);
}

bool Gamepad::AnyButtonPressed() const {
  return Confirm || Cancel || ActionX || ActionY || BumperL || BumperR || TriggerL || TriggerR || Start || Back;
}

void Gamepad::SetCursorSpeedPreset(int64_t preset) {
  CursorSpeed = kCursorSpeedPresets[static_cast<size_t>(std::clamp<int64_t>(preset, 0, 4))];
}

std::string_view Gamepad::ConfirmLabel() const { return Labels(Family).Confirm; }
std::string_view Gamepad::CancelLabel() const { return Labels(Family).Cancel; }

// No touchpad reader or Joy-Con bridge runs yet, so nothing needs stopping.
void Gamepad::Close() {}

}  // namespace lq::input
