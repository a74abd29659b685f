// Pieces of the per-frame input refresh that need no window: carrying a
// cursor coordinate between two extents, and repairing the primary mouse
// button when a press or release never arrived as an event.
#pragma once

#include <functional>

#include "engine/internal/ui/input_state.h"

namespace engine::ui {

// position * to / from, or the position unchanged when either extent is not
// a positive finite number.
double positionBetweenExtents(double position, double from, double to);

// Makes the record's primary button agree with the button's physical state,
// taking stamps from the clock only when something is written.
void reconcilePrimaryMouseButtonState(InputState& state, int64_t tick, bool physicallyPressed,
                                      const std::function<InputTime()>& stamp);

}  // namespace engine::ui
