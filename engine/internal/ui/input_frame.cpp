#include "engine/internal/ui/input_frame.h"

#include <cmath>

namespace engine::ui {

double positionBetweenExtents(double position, double from, double to) {
  auto bad = [](double e) { return e <= 0 || std::isnan(e) || std::isinf(e); };
  if (bad(from) || bad(to)) return position;
  return position * to / from;
}

void reconcilePrimaryMouseButtonState(InputState& state, int64_t tick, bool physicallyPressed,
                                      const std::function<InputTime()>& stamp) {
  InputTime& pressed = state.MouseButtonPressedTimes[MouseButton0];
  InputTime& released = state.MouseButtonReleasedTimes[MouseButton0];
  bool held = released < pressed;
  if (held == physicallyPressed) return;
  if (physicallyPressed) {
    // A release already seen in this tick stands: the press and release
    // both came in one polling pass.
    if (released > pressed && Tick(released) == tick) return;
    pressed = stamp();
    return;
  }
  InputTime t = stamp();
  if (released < pressed) released = t;
}

}  // namespace engine::ui
