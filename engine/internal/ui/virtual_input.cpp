#include "engine/internal/ui/virtual_input.h"

#include <algorithm>

#include "base/utf8.h"

namespace engine::ui {
namespace {

bool inRange(Key key) { return key >= 0 && key < kKeyCount; }
bool inRange(MouseButton button) { return button >= 0 && button < kMouseButtonCount; }

InputTime* pressedTime(InputState& s, Key key) { return inRange(key) ? &s.KeyPressedTimes[key] : nullptr; }
InputTime* pressedTime(InputState& s, MouseButton b) { return inRange(b) ? &s.MouseButtonPressedTimes[b] : nullptr; }
InputTime* releasedTime(InputState& s, Key key) { return inRange(key) ? &s.KeyReleasedTimes[key] : nullptr; }
InputTime* releasedTime(InputState& s, MouseButton b) { return inRange(b) ? &s.MouseButtonReleasedTimes[b] : nullptr; }

template <typename K>
void press(InputState& s, K k, InputTime t) {
  if (InputTime* p = pressedTime(s, k)) *p = t;
}

// A release is written only over something the snapshot shows held.
template <typename K>
void release(InputState& s, K k, InputTime t) {
  InputTime* p = pressedTime(s, k);
  if (p == nullptr) return;
  InputTime& r = *releasedTime(s, k);
  if (r < *p) r = t;
}

template <typename K, typename V>
void put(std::vector<std::pair<K, V>>& map, K k, V v) {
  for (auto& [key, value] : map) {
    if (key == k) {
      value = v;
      return;
    }
  }
  map.emplace_back(k, v);
}

template <typename K, typename V>
bool erase(std::vector<std::pair<K, V>>& map, K k) {
  auto it = std::find_if(map.begin(), map.end(), [k](const auto& e) { return e.first == k; });
  if (it == map.end()) return false;
  map.erase(it);
  return true;
}

// Releases the taps pressed in an earlier tick and forgets them. The tick's
// fresh copy of the real input has dropped the tap's press, so it is put back
// at its own tick first (never over a newer real press): the release then
// reads as one, as a screen that acts on letting go expects.
template <typename K>
void endTaps(std::vector<std::pair<K, int64_t>>& held, InputState& dst, int64_t tick,
             const std::function<InputTime()>& stamp) {
  std::erase_if(held, [&](const std::pair<K, int64_t>& e) {
    if (e.second >= tick) return false;
    if (InputTime* p = pressedTime(dst, e.first)) *p = std::max(*p, NewInputTimeFromTick(e.second));
    release(dst, e.first, stamp());
    return true;
  });
}

// Ends the holds asked for; an up for something not held does nothing.
template <typename K>
void endHolds(std::vector<K>& ups, std::vector<std::pair<K, InputTime>>& sticky, InputState& dst,
              const std::function<InputTime()>& stamp) {
  for (K k : ups) {
    if (erase(sticky, k)) release(dst, k, stamp());
  }
  ups.clear();
}

}  // namespace

void virtualInputState::EnqueueVirtualKeyPress(Key key) {
  std::lock_guard lock(mu_);
  queuedKeys_.push_back(key);
}

void virtualInputState::EnqueueVirtualClick(double x, double y, MouseButton button) {
  std::lock_guard lock(mu_);
  queuedClicks_.push_back({x, y, button});
  pinIfShorter(x, y, 3);
}

void virtualInputState::SetVirtualCursor(double x, double y, int64_t ticks) {
  std::lock_guard lock(mu_);
  cursorX_ = x;
  cursorY_ = y;
  cursorTicks_ = ticks;
}

void virtualInputState::EnqueueVirtualWheel(double dx, double dy) {
  std::lock_guard lock(mu_);
  queuedWheelX_ += dx;
  queuedWheelY_ += dy;
}

void virtualInputState::EnqueueVirtualRunes(std::string_view text) {
  std::lock_guard lock(mu_);
  while (!text.empty()) {
    base::DecodedRune r = base::DecodeRune(text);
    queuedRunes_.push_back(r.rune);
    text.remove_prefix(r.width);
  }
}

void virtualInputState::VirtualKeyDown(Key key) {
  std::lock_guard lock(mu_);
  pendingKeyDowns_.push_back(key);
}

void virtualInputState::VirtualKeyUp(Key key) {
  std::lock_guard lock(mu_);
  pendingKeyUps_.push_back(key);
}

void virtualInputState::VirtualMouseDown(double x, double y, MouseButton button) {
  std::lock_guard lock(mu_);
  pendingButtonDowns_.push_back({x, y, button});
  pinIfShorter(x, y, 2);
}

void virtualInputState::VirtualMouseUp(MouseButton button) {
  std::lock_guard lock(mu_);
  pendingButtonUps_.push_back(button);
}

bool virtualInputState::empty() const {
  // A wheel value that is not a number is not "no movement".
  return queuedKeys_.empty() && queuedClicks_.empty() && queuedRunes_.empty() && pendingKeyDowns_.empty() &&
         pendingKeyUps_.empty() && pendingButtonDowns_.empty() && pendingButtonUps_.empty() && heldKeys_.empty() &&
         heldButtons_.empty() && stickyKeys_.empty() && stickyButtons_.empty() && queuedWheelX_ == 0 &&
         queuedWheelY_ == 0 && cursorTicks_ <= 0;
}

void virtualInputState::pinIfShorter(double x, double y, int64_t ticks) {
  if (cursorTicks_ >= ticks) return;
  cursorX_ = x;
  cursorY_ = y;
  cursorTicks_ = ticks;
}

void virtualInputState::pinAtLeast(double x, double y, int64_t ticks) {
  cursorX_ = x;
  cursorY_ = y;
  cursorTicks_ = std::max(cursorTicks_, ticks);
}

void virtualInputState::mergeVirtualInput(InputState& dst, int64_t tick, const std::function<InputTime()>& stamp) {
  std::lock_guard lock(mu_);
  if (empty()) return;

  endTaps(heldKeys_, dst, tick, stamp);
  endTaps(heldButtons_, dst, tick, stamp);

  for (Key key : queuedKeys_) {
    press(dst, key, stamp());
    put(heldKeys_, key, tick);
  }
  queuedKeys_.clear();

  for (const virtualClick& c : queuedClicks_) {
    press(dst, c.button, stamp());
    put(heldButtons_, c.button, tick);
    pinAtLeast(c.x, c.y, 2);
  }
  queuedClicks_.clear();

  for (Key key : pendingKeyDowns_) {
    InputTime t = stamp();
    press(dst, key, t);
    put(stickyKeys_, key, t);
  }
  pendingKeyDowns_.clear();

  for (const virtualClick& c : pendingButtonDowns_) {
    InputTime t = stamp();
    press(dst, c.button, t);
    put(stickyButtons_, c.button, t);
    pinAtLeast(c.x, c.y, 2);
  }
  pendingButtonDowns_.clear();

  // The tick's fresh copy of the real input has overwritten the holds'
  // presses; put them back.
  for (auto [key, t] : stickyKeys_) press(dst, key, t);
  for (auto [button, t] : stickyButtons_) press(dst, button, t);

  endHolds(pendingKeyUps_, stickyKeys_, dst, stamp);
  endHolds(pendingButtonUps_, stickyButtons_, dst, stamp);

  dst.WheelX += queuedWheelX_;
  dst.WheelY += queuedWheelY_;
  queuedWheelX_ = 0;
  queuedWheelY_ = 0;

  dst.Runes.insert(dst.Runes.end(), queuedRunes_.begin(), queuedRunes_.end());
  queuedRunes_.clear();

  if (cursorTicks_ > 0) {
    dst.CursorX = cursorX_;
    dst.CursorY = cursorY_;
    --cursorTicks_;
  }
}

virtualInputState& VirtualInput() {
  static virtualInputState* v = new virtualInputState;
  return *v;
}

}  // namespace engine::ui
