// Synthetic input through which automation drives the game as if a person
// were at the keyboard and mouse: key taps and holds, clicks and button
// holds, a pinned cursor, wheel movement and typed text. Nothing reaches the
// real accumulated input; once per tick, right after the real input was
// copied into the tick's snapshot, the queue is merged into that snapshot,
// so the game sees real and synthetic input side by side. Synthetic events
// take their stamps from the same input clock as real ones, so the pressed,
// just-pressed and just-released rules apply unchanged.
//
// Every operation may be called from any thread at any time; one made
// during the update of tick T is merged in tick T+1. None validates its
// arguments: keys and buttons outside the tables spend their stamps at the
// merge and write nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/internal/ui/input_state.h"
#include "engine/internal/ui/key.h"

namespace engine::ui {

struct virtualClick {
  double x = 0;  // logical screen coordinates
  double y = 0;
  MouseButton button = MouseButton0;
};

class virtualInputState {
 public:
  // A one-tick press of the key.
  void EnqueueVirtualKeyPress(Key key);
  // A one-tick press of the button at (x, y); the cursor is pinned there.
  void EnqueueVirtualClick(double x, double y, MouseButton button);
  // Pins the snapshot's cursor at (x, y) for the next `ticks` ticks,
  // replacing any earlier pin; 0 or less unpins.
  void SetVirtualCursor(double x, double y, int64_t ticks);
  void EnqueueVirtualWheel(double dx, double dy);
  // Queues the text's code points, control characters included; an invalid
  // UTF-8 byte becomes U+FFFD.
  void EnqueueVirtualRunes(std::string_view text);
  // Holds the key from the next tick until the tick that merges the up.
  void VirtualKeyDown(Key key);
  void VirtualKeyUp(Key key);
  void VirtualMouseDown(double x, double y, MouseButton button);
  void VirtualMouseUp(MouseButton button);

  // Writes the queued input into the snapshot of `tick`, taking every stamp
  // from the input clock.
  void mergeVirtualInput(InputState& dst, int64_t tick, const std::function<InputTime()>& stamp);

 private:
  bool empty() const;
  // When a call is made, a longer pin keeps its point; at the merge the
  // point moves and the pin only grows.
  void pinIfShorter(double x, double y, int64_t ticks);
  void pinAtLeast(double x, double y, int64_t ticks);

  std::mutex mu_;
  std::vector<Key> queuedKeys_;
  std::vector<virtualClick> queuedClicks_;
  double cursorX_ = 0;
  double cursorY_ = 0;
  int64_t cursorTicks_ = 0;
  // Taps already applied, with the tick of their press.
  std::vector<std::pair<Key, int64_t>> heldKeys_;
  std::vector<std::pair<MouseButton, int64_t>> heldButtons_;
  double queuedWheelX_ = 0;
  double queuedWheelY_ = 0;
  std::vector<char32_t> queuedRunes_;
  std::vector<Key> pendingKeyDowns_;
  std::vector<Key> pendingKeyUps_;
  std::vector<virtualClick> pendingButtonDowns_;
  std::vector<MouseButton> pendingButtonUps_;
  // Holds being kept, with the stamp of their press.
  std::vector<std::pair<Key, InputTime>> stickyKeys_;
  std::vector<std::pair<MouseButton, InputTime>> stickyButtons_;
};

// The engine's one queue of synthetic input.
virtualInputState& VirtualInput();

}  // namespace engine::ui
