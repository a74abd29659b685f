#include "internal/game/ui_layout.h"

#include <algorithm>

#include "internal/game/layout.h"
#include "internal/game/safe_area.h"

namespace lq::game {
namespace {

UILayoutMetrics published;

bool sameLayout(const UILayoutMetrics& a, const UILayoutMetrics& b) {
  return a.Screen == b.Screen && a.Safe == b.Safe && a.Panel == b.Panel && a.MinTouchTarget == b.MinTouchTarget &&
         a.PointScale == b.PointScale && a.NativeMetrics == b.NativeMetrics && a.Class == b.Class;
}

double d(int64_t v) { return static_cast<double>(v); }

}  // namespace

UIRect SafeRect() {
  return {d(SafeInsetLeft), d(SafeInsetTop), std::max(0.0, d(RefWidth - SafeInsetLeft - SafeInsetRight)),
          std::max(0.0, d(RefHeight - SafeInsetTop - SafeInsetBottom))};
}

double SafeRightEdge() { return d(RefWidth - SafeInsetRight); }
double SafeBottomEdge() { return d(RefHeight - SafeInsetBottom); }

PanelBounds PanelRect() {
  int64_t left = SafeInsetLeft, right = SafeInsetRight;
  if (PanelAnchorsActive) {
    left = PanelAnchorLeft;
    right = PanelAnchorRight;
  } else if (FallbackSafeAreaActive) {
    left = right = 0;
  }
  return {d(left), d(SafeInsetTop), std::max(0.0, d(RefWidth - left - right)),
          std::max(0.0, d((RefHeight - SafeInsetBottom) - SafeInsetTop))};
}

double PanelRightEdge() {
  const PanelBounds p = PanelRect();
  return p.X + p.W;
}

UILayoutMetrics CurrentLayoutMetrics() {
  const PanelBounds p = PanelRect();
  UILayoutMetrics m{
      .Revision = published.Revision,
      .Screen = {0, 0, d(RefWidth), d(RefHeight)},
      .Safe = SafeRect(),
      .Panel = {p.X, p.Y, p.W, p.H},
      .MinTouchTarget = d(MinTouchTarget),
      .PointScale = PointScale,
      .NativeMetrics = NativeMetricsActive,
      .Class = CurrentScreenClass,
  };
  if (!sameLayout(m, published) || published.Revision == 0) {
    m.Revision = published.Revision + 1;
    published = m;
  }
  return m;
}

}  // namespace lq::game
