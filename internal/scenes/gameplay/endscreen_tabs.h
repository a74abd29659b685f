// The report's per-tick input, as the report reads it: the game actions just
// pressed, the fixed keys (Shift+Tab, T, R, N, C), the left button, the
// pointer (or the controller's virtual cursor) and the wheel. The scene
// fills it from the input layer once per tick; tests fill it by hand.
#pragma once

#include <bitset>
#include <cstdint>

#include "internal/input/actions.h"

namespace lq::gameplay {

struct endScreenInput {
  std::bitset<input::kActionCount> pressed;    // by key or controller this tick
  std::bitset<input::kActionCount> keyPressed;  // by key this tick
  std::bitset<input::kActionCount> gpPressed;   // by controller this tick
  bool tab = false, shift = false;
  bool keyT = false, keyR = false, keyN = false, keyC = false;
  bool leftPressed = false;
  bool virtualCursor = false;  // the controller's virtual cursor is in use
  bool gamepadActionX = false;
  double cursorX = -1, cursorY = -1;
  double wheelY = 0;

  bool just(input::GameAction a) const { return pressed[static_cast<std::size_t>(a)]; }
  bool justByKey(input::GameAction a) const { return keyPressed[static_cast<std::size_t>(a)]; }
};

// The scrollable regions of the report.
enum class endScreenScrollTarget : std::uint8_t {
  None = 0,
  Overview = 1,
  TowerTypes = 2,
  TowerResults = 3,
  TimelineTypes = 4,
  BreachTypes = 5,
  BreachEvents = 6,
  Progress = 7,
};

struct endScreenScrollRegion {
  endScreenScrollTarget target = endScreenScrollTarget::None;
  double viewport = 0;
  double content = 0;
};

}  // namespace lq::gameplay
