// The layout as one value for the screens that derive geometry from it: the
// screen, the safe rectangle, the panel rectangle and the touch metrics,
// with a revision that rises whenever any of it changes, so a caller can
// cache what it derives under the revision.
#pragma once

#include <cstdint>

#include "internal/game/screen.h"

namespace lq::game {

// A rectangle in reference units. Left and top edges belong to it, right and
// bottom edges do not; an empty or negative one contains nothing.
struct UIRect {
  double X = 0, Y = 0, W = 0, H = 0;

  double Right() const { return X + W; }
  double Bottom() const { return Y + H; }
  bool Contains(double px, double py) const { return W > 0 && H > 0 && X <= px && px < X + W && Y <= py && py < Y + H; }
  friend bool operator==(const UIRect&, const UIRect&) = default;
};

struct UILayoutMetrics {
  uint64_t Revision = 0;
  UIRect Screen;
  UIRect Safe;
  UIRect Panel;
  double MinTouchTarget = 0;
  double PointScale = 0;
  bool NativeMetrics = false;
  ScreenClass Class = 0;
};

// The current metrics; publishes them, raising the revision by one when any
// field changed since the last call. Game thread only.
UILayoutMetrics CurrentLayoutMetrics();

struct PanelBounds {
  double X = 0, Y = 0, W = 0, H = 0;
};
// The rectangle that side panels and sheets may fill.
PanelBounds PanelRect();
double PanelRightEdge();
UIRect SafeRect();
double SafeRightEdge();
double SafeBottomEdge();

}  // namespace lq::game
