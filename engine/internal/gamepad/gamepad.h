// The set of connected gamepads. A gamepad's identifier is its slot in the
// set's list; a disconnected controller leaves its slot empty until the next
// controller takes it. Each gamepad answers raw queries (buttons, axes, hats
// as the device numbers them) and, when a mapping is known, queries of the
// standard layout: the face, shoulder, centre and stick buttons and the two
// sticks of the common console pad.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/error.h"

namespace engine::gamepad {

using ID = int64_t;

// Standard-layout buttons: 0 bottom face, 1 right face, 2 left face, 3 top
// face, 4 left bumper, 5 right bumper, 6 left trigger, 7 right trigger,
// 8 back, 9 start, 10 left stick press, 11 right stick press, 12-15 D-pad up,
// down, left, right, 16 centre.
inline constexpr int kStandardButtonCount = 17;
// Standard-layout axes: 0 left stick x, 1 left stick y, 2 right stick x,
// 3 right stick y; positive is right and down.
inline constexpr int kStandardAxisCount = 4;

// An analogue button or trigger reads pressed above this value (of 0..1).
inline constexpr double kButtonPressedThreshold = 30.0 / 255.0;

// Where a standard button or axis is read on the device itself.
struct mappingItem {
  enum class Source { Button, Axis };
  Source source;
  int index;
};

// One device as the set sees it.
class nativeGamepad {
 public:
  virtual ~nativeGamepad() = default;
  virtual int axisCount() = 0;
  virtual double axisValue(int axis) = 0;
  virtual int buttonCount() = 0;
  virtual double buttonValue(int button) = 0;
  // Whether the device says itself where its standard buttons and axes are.
  virtual bool hasOwnStandardLayoutMapping() = 0;
  virtual int hatCount() = 0;
  // Bits 0-3: up, right, down, left.
  virtual int hatState(int hat) = 0;
  // False while an axis has not reported a value yet.
  virtual bool isAxisReady(int axis) = 0;
  virtual bool isButtonPressed(int button) = 0;
  virtual std::optional<mappingItem> standardAxisInOwnMapping(int axis) = 0;
  virtual std::optional<mappingItem> standardButtonInOwnMapping(int button) = 0;
};

// A device whose standard layout comes from the controller database, looked
// up by its SDL-style identifier, instead of from the device itself.
class databaseMappedGamepad {
 public:
  virtual ~databaseMappedGamepad() = default;
  virtual bool hasStandardLayoutInDatabase() = 0;
  virtual double databaseStandardAxisValue(int axis) = 0;
  virtual bool isDatabaseStandardButtonPressed(int button) = 0;
};

class Gamepad {
 public:
  Gamepad(std::string name, std::string sdlID, std::unique_ptr<nativeGamepad> native);

  // The controller database's name when it knows the device, else the name
  // the device reported.
  const std::string& Name() const { return name_; }
  const std::string& SDLID() const { return sdlID_; }

  // Raw buttons first, then four per hat (up, right, down, left).
  bool IsButtonPressed(int64_t button);

  bool IsStandardLayoutAvailable();
  // -1..1; 0 for an axis the layout does not map.
  double StandardAxisValue(int64_t axis);
  bool IsStandardButtonPressed(int64_t button);

  nativeGamepad& native() { return *native_; }

 private:
  std::string name_;
  std::string sdlID_;
  std::unique_ptr<nativeGamepad> native_;
  databaseMappedGamepad* database_;  // the native device, when it has one
};

// The slots of the set, unguarded; the set's mutex is held by every user.
class gamepadList {
 public:
  // Puts the gamepad into the first empty slot, else at the end; returns
  // its identifier.
  ID add(std::unique_ptr<Gamepad> gamepad);
  // Empties the slot.
  void remove(ID id);
  // The gamepad of a slot; null for an empty slot or an identifier outside
  // the list.
  Gamepad* at(ID id) const;
  std::size_t size() const { return slots_.size(); }

 private:
  std::vector<std::unique_ptr<Gamepad>> slots_;
};

// Finds connected and disconnected devices and refreshes the state of the
// devices it found; runs on the main thread.
class nativeGamepads {
 public:
  virtual ~nativeGamepads() = default;
  virtual base::Status update(gamepadList& list) = 0;
};

class gamepads {
 public:
  // source may be null: then only gamepads added by hand are listed.
  explicit gamepads(std::unique_ptr<nativeGamepads> source);

  // Finds new and lost devices and refreshes the real ones; once per frame
  // on the main thread. Devices added by hand keep their own state.
  base::Status Update();

  void AppendGamepadIDs(std::vector<ID>& ids);

  ID add(std::unique_ptr<Gamepad> gamepad);
  void remove(ID id);

  // Runs f with the gamepad of the identifier (null for none) while the set
  // is locked, so a disconnect cannot free it meanwhile.
  template <typename F>
  auto with(ID id, F&& f) {
    std::lock_guard lock(mu_);
    return f(list_.at(id));
  }

 private:
  std::mutex mu_;
  gamepadList list_;
  std::unique_ptr<nativeGamepads> source_;
};

// The process's gamepad set, over the window layer's joysticks.
gamepads& theGamepads();

}  // namespace engine::gamepad
