// The game's own cursors as vector drawings, centred on the pointer in
// reference pixels: the five mouse styles, the selectable brackets shown
// over anything clickable, and the controller's virtual cursor.
#pragma once

#include <cstdint>

#include "engine/color.h"

namespace engine {
class Image;
}

namespace lq::input {

using Color = engine::RGBA;

// Where cursor drawings go; the game draws them with its shapes, tests
// record them.
class cursorCanvas {
 public:
  virtual ~cursorCanvas() = default;
  virtual void Line(double x1, double y1, double x2, double y2, double width, Color c) = 0;
  virtual void CircleOutline(double x, double y, double radius, double width, Color c) = 0;
  virtual void CircleFilled(double x, double y, double radius, Color c) = 0;
  virtual void Triangle(double x1, double y1, double x2, double y2, double x3, double y3, Color c) = 0;
};

// Style 0 is the system pointer; 1 reticle, 2 tron arrow, 3 crosshair,
// 4 needle, 5 dot.
bool IsSystemCursor(int64_t style);
// The shared pulse of cursor glows: the glow pulse of the pad's time.
double CursorPulse(double time);

// Styles outside 1-5 draw nothing.
void DrawMouseCursor(engine::Image* target, double x, double y, double pulse, int64_t style);
// The controller's virtual cursor: the reticle.
void DrawCursor(engine::Image* target, double x, double y, double pulse);
void DrawSelectableCursor(engine::Image* target, double x, double y, double pulse);
// The brackets alone, around the system pointer.
void DrawSelectableCursorHint(engine::Image* target, double x, double y, double pulse);

void drawMouseCursorOn(cursorCanvas& c, double x, double y, double pulse, int64_t style);
void drawSelectableCursorState(cursorCanvas& c, double x, double y, double pulse, bool withCentre);

}  // namespace lq::input
