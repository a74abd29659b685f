// The painting of surfaces and focus frames through four shape operations,
// so that what a surface draws can be checked shape by shape.
#pragma once

#include "internal/ui/surface.h"

namespace lq::ui {

class surfacePainter {
 public:
  virtual ~surfacePainter() = default;
  // Corners top-left, top-right, bottom-left, bottom-right.
  virtual void GradientRect(double x, double y, double w, double h, Color tl, Color tr, Color bl, Color br) = 0;
  virtual void RectOutline(double x, double y, double w, double h, double width, Color c) = 0;
  virtual void Line(double x1, double y1, double x2, double y2, double width, Color c) = 0;
  virtual void Rect(double x, double y, double w, double h, Color c) = 0;
};

// Paints the resolved surface r of the caller's rectangle (x, y, w, h).
void paintSurface(surfacePainter& p, double x, double y, double w, double h, const resolvedSurface& r,
                  const SurfaceStyle& style);
void paintFocusFrame(surfacePainter& p, double x, double y, double w, double h, Color c, double time, bool reduced);
// 220 when steady; else a pulse between 185 and 220.
int surfaceFocusAlpha(double time, bool reduced);

}  // namespace lq::ui
