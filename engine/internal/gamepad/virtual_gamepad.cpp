#include "engine/internal/gamepad/virtual_gamepad.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine::gamepad {

void virtualNativeGamepad::setButton(int button, double value) {
  std::lock_guard lock(m_);
  buttons_[button] = value;
}

void virtualNativeGamepad::setAxis(int axis, double value) {
  std::lock_guard lock(m_);
  axes_[axis] = value;
}

double virtualNativeGamepad::axisValue(int axis) {
  if (axis < 0 || axis >= kVirtualGamepadAxisCount) return 0;
  std::lock_guard lock(m_);
  return axes_[axis];
}

double virtualNativeGamepad::buttonValue(int button) {
  if (button < 0 || button >= kVirtualGamepadButtonCount) return 0;
  std::lock_guard lock(m_);
  return buttons_[button];
}

std::optional<mappingItem> virtualNativeGamepad::standardAxisInOwnMapping(int axis) {
  if (axis < 0 || axis >= kVirtualGamepadAxisCount) return std::nullopt;
  return mappingItem{mappingItem::Source::Axis, axis};
}

std::optional<mappingItem> virtualNativeGamepad::standardButtonInOwnMapping(int button) {
  if (button < 0 || button >= kVirtualGamepadButtonCount) return std::nullopt;
  return mappingItem{mappingItem::Source::Button, button};
}

ID virtualGamepad::Ensure() {
  std::lock_guard lock(mu_);
  if (device_ != nullptr) return id_;
  auto device = std::make_unique<virtualNativeGamepad>();
  virtualNativeGamepad* raw = device.get();
  id_ = set_.add(std::make_unique<Gamepad>(kVirtualGamepadName, kVirtualGamepadSDLID, std::move(device)));
  device_ = raw;
  return id_;
}

virtualNativeGamepad* virtualGamepad::device() {
  std::lock_guard lock(mu_);
  return device_;
}

void virtualGamepad::SetButton(int64_t button, double value) {
  virtualNativeGamepad* d = device();
  if (d == nullptr || button < 0 || button >= kVirtualGamepadButtonCount) return;
  d->setButton(static_cast<int>(button), value);
}

void virtualGamepad::SetAxis(int64_t axis, double value) {
  virtualNativeGamepad* d = device();
  if (d == nullptr || axis < 0 || axis >= kVirtualGamepadAxisCount) return;
  // A value that is not a number is kept as it is.
  if (!std::isnan(value)) value = std::clamp(value, -1.0, 1.0);
  d->setAxis(static_cast<int>(axis), value);
}

namespace {

virtualGamepad& theVirtualGamepad() {
  static virtualGamepad* v = new virtualGamepad(theGamepads());
  return *v;
}

}  // namespace

ID EnsureVirtualGamepad() { return theVirtualGamepad().Ensure(); }
void SetVirtualGamepadButton(int64_t button, double value) { theVirtualGamepad().SetButton(button, value); }
void SetVirtualGamepadAxis(int64_t axis, double value) { theVirtualGamepad().SetAxis(axis, value); }

}  // namespace engine::gamepad
