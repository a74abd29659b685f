// Pointer positions in reference units. The engine reports them in whole
// render-target pixels; dividing by the layout scale brings them into the
// space every screen is designed in.
#pragma once

#include <cstdint>
#include <utility>

namespace lq::game {

// A whole-pixel screen position in reference units; undivided while the
// layout scale is 0.
std::pair<double, double> InputPositionRef(int64_t x, int64_t y);
// The cursor of the current tick.
std::pair<double, double> CursorPosRef();
// A touch's position; (0, 0) for a touch that is not down.
std::pair<double, double> TouchPositionRef(int64_t id);

}  // namespace lq::game
