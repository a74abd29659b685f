// The safe area: the border strips of the reference canvas that interface
// elements keep clear of on displays with rounded corners, cut-outs or a
// home indicator. On the desktop every inset is zero. A platform layer may
// publish the view's native insets; without one (or when it does not fit
// the canvas) fixed fallback insets apply.
#pragma once

#include <cstdint>

namespace lq::game {

extern int64_t SafeInsetLeft, SafeInsetTop, SafeInsetRight, SafeInsetBottom;
// Where side panels begin, in reference units; the right one from the right edge.
extern int64_t PanelAnchorLeft, PanelAnchorRight;
extern bool PanelAnchorsActive;
extern bool FallbackSafeAreaActive;
// Reference units per native point.
extern double PointScale;
extern bool NativeMetricsActive;

// What a platform layer measured of the view, in native points.
struct NativeSafeArea {
  double SafeLeft = 0, SafeTop = 0, SafeRight = 0, SafeBottom = 0;
  double ViewWidth = 0, ViewHeight = 0;
  double ContentScale = 0;
  double TouchTargetPoints = 0;
  double PanelLeft = 0, PanelRight = 0;
  bool PanelValid = false;
  bool Valid = false;
};

// Replaces the native record; safe from any thread.
void PublishNativeSafeArea(const NativeSafeArea& record);
// Empties the native record and resets what was derived from it.
void resetNativeSafeArea();
// Recomputes the insets, anchors and metrics for the current canvas.
void refreshSafeAreaForCurrentLayout();
void applyFallbackSafeArea();
// A native inset in reference units: ceil(v * D / V), within [0, D].
int64_t inwardInset(double v, int64_t canvas, double view);

}  // namespace lq::game
