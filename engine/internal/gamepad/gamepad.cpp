#include "engine/internal/gamepad/gamepad.h"

#include <utility>

#include "engine/internal/gamepad/native_glfw.h"

namespace engine::gamepad {
namespace {

double readAxis(nativeGamepad& native, const mappingItem& item) {
  if (item.source == mappingItem::Source::Button) return native.buttonValue(item.index) * 2 - 1;
  return native.isAxisReady(item.index) ? native.axisValue(item.index) : 0;
}

bool readButton(nativeGamepad& native, const mappingItem& item) {
  if (item.source == mappingItem::Source::Button) return native.isButtonPressed(item.index);
  // An axis read as a button (a trigger) runs from 0 at rest to 1.
  if (!native.isAxisReady(item.index)) return false;
  return native.axisValue(item.index) * 0.5 + 0.5 > kButtonPressedThreshold;
}

}  // namespace

Gamepad::Gamepad(std::string name, std::string sdlID, std::unique_ptr<nativeGamepad> native)
    : name_(std::move(name)),
      sdlID_(std::move(sdlID)),
      native_(std::move(native)),
      database_(dynamic_cast<databaseMappedGamepad*>(native_.get())) {}

bool Gamepad::IsButtonPressed(int64_t button) {
  const int64_t n = native_->buttonCount();
  if (button < n) return button >= 0 && native_->isButtonPressed(static_cast<int>(button));
  const int64_t i = button - n;
  const int64_t hat = i / 4;
  if (hat >= native_->hatCount()) return false;
  return (native_->hatState(static_cast<int>(hat)) >> (i - 4 * hat) & 1) != 0;
}

bool Gamepad::IsStandardLayoutAvailable() {
  if (native_->hasOwnStandardLayoutMapping()) return true;
  return database_ != nullptr && database_->hasStandardLayoutInDatabase();
}

double Gamepad::StandardAxisValue(int64_t axis) {
  if (axis < 0 || axis >= kStandardAxisCount) return 0;
  const int a = static_cast<int>(axis);
  if (native_->hasOwnStandardLayoutMapping()) {
    std::optional<mappingItem> item = native_->standardAxisInOwnMapping(a);
    return item ? readAxis(*native_, *item) : 0;
  }
  if (database_ != nullptr && database_->hasStandardLayoutInDatabase()) return database_->databaseStandardAxisValue(a);
  return 0;
}

bool Gamepad::IsStandardButtonPressed(int64_t button) {
  if (button < 0 || button >= kStandardButtonCount) return false;
  const int b = static_cast<int>(button);
  if (native_->hasOwnStandardLayoutMapping()) {
    std::optional<mappingItem> item = native_->standardButtonInOwnMapping(b);
    return item && readButton(*native_, *item);
  }
  if (database_ != nullptr && database_->hasStandardLayoutInDatabase()) {
    return database_->isDatabaseStandardButtonPressed(b);
  }
  return false;
}

ID gamepadList::add(std::unique_ptr<Gamepad> gamepad) {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i] == nullptr) {
      slots_[i] = std::move(gamepad);
      return static_cast<ID>(i);
    }
  }
  slots_.push_back(std::move(gamepad));
  return static_cast<ID>(slots_.size() - 1);
}

void gamepadList::remove(ID id) {
  if (id >= 0 && static_cast<std::size_t>(id) < slots_.size()) slots_[static_cast<std::size_t>(id)].reset();
}

Gamepad* gamepadList::at(ID id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= slots_.size()) return nullptr;
  return slots_[static_cast<std::size_t>(id)].get();
}

gamepads::gamepads(std::unique_ptr<nativeGamepads> source) : source_(std::move(source)) {}

base::Status gamepads::Update() {
  std::lock_guard lock(mu_);
  if (source_ == nullptr) return {};
  return source_->update(list_);
}

void gamepads::AppendGamepadIDs(std::vector<ID>& ids) {
  std::lock_guard lock(mu_);
  for (std::size_t i = 0; i < list_.size(); ++i) {
    if (list_.at(static_cast<ID>(i)) != nullptr) ids.push_back(static_cast<ID>(i));
  }
}

ID gamepads::add(std::unique_ptr<Gamepad> gamepad) {
  std::lock_guard lock(mu_);
  return list_.add(std::move(gamepad));
}

void gamepads::remove(ID id) {
  std::lock_guard lock(mu_);
  list_.remove(id);
}

gamepads& theGamepads() {
  static gamepads* set = new gamepads(newGLFWGamepads());
  return *set;
}

}  // namespace engine::gamepad
