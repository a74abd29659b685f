// The engine's one record of keyboard, mouse, wheel, text and window-event
// input. Keys and buttons are kept as the stamps of their latest press and
// release; pressed, just pressed, just released and the press duration follow
// from those and the tick being judged.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/internal/ui/key.h"

namespace engine::ui {

// A stamp that orders input events: the tick in the upper 44 bits, a
// sequence number within the tick in the lower 20. 0 means never.
using InputTime = int64_t;

inline constexpr int kInputTimeSubtickBits = 20;
inline constexpr int64_t kInputTimeSubtickMask = (int64_t{1} << kInputTimeSubtickBits) - 1;

inline int64_t Tick(InputTime t) { return t >> kInputTimeSubtickBits; }
inline int64_t Subtick(InputTime t) { return t & kInputTimeSubtickMask; }
// The first stamp of a tick.
inline InputTime NewInputTimeFromTick(int64_t tick) { return tick << kInputTimeSubtickBits; }

enum MouseButton : int {
  MouseButton0 = 0,  // left, the primary button
  MouseButton1 = 1,  // middle
  MouseButton2 = 2,  // right
  MouseButton3 = 3,
  MouseButton4 = 4,
};
inline constexpr int kMouseButtonCount = 5;

using TouchID = int64_t;

struct Touch {
  TouchID ID = 0;
  int64_t X = 0;
  int64_t Y = 0;
};

// Files dropped on the window, listed by path.
struct DroppedFileList {
  std::vector<std::string> Paths;
};

struct InputState {
  std::array<InputTime, kKeyCount> KeyPressedTimes{};
  std::array<InputTime, kKeyCount> KeyReleasedTimes{};
  std::array<InputTime, kMouseButtonCount> MouseButtonPressedTimes{};
  std::array<InputTime, kMouseButtonCount> MouseButtonReleasedTimes{};
  double CursorX = 0;
  double CursorY = 0;
  double WheelX = 0;
  double WheelY = 0;
  std::vector<Touch> Touches;
  std::vector<char32_t> Runes;
  bool WindowBeingClosed = false;
  std::shared_ptr<const DroppedFileList> DroppedFiles;

  // Queries judged against a tick; an index outside the tables reads false
  // or 0.
  bool IsKeyPressed(Key key, int64_t tick) const;
  bool IsKeyJustPressed(Key key, int64_t tick) const;
  bool IsKeyJustReleased(Key key, int64_t tick) const;
  int64_t KeyPressDuration(Key key, int64_t tick) const;
  bool IsMouseButtonPressed(MouseButton button, int64_t tick) const;
  bool IsMouseButtonJustPressed(MouseButton button, int64_t tick) const;
  bool IsMouseButtonJustReleased(MouseButton button, int64_t tick) const;
  int64_t MouseButtonPressDuration(MouseButton button, int64_t tick) const;

  // Copies this (accumulating) record into dst, reusing dst's storage, and
  // clears the parts that are events of one snapshot: wheel, typed
  // characters, the close request and dropped files.
  void copyAndReset(InputState& dst);
};

}  // namespace engine::ui
