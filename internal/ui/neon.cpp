#include "internal/ui/neon.h"

#include "internal/ui/colors.h"
#include "internal/ui/components.h"
#include "internal/ui/surface.h"

namespace lq::ui {

void DrawNeonPanel(engine::Image* dst, double x, double y, double w, double h, Color accent, double time) {
  SurfaceStyle s;
  s.Accent = accent;
  s.Fill = {10, 15, 25, 230};
  s.Kind = SurfaceRaised;
  s.Edge = SurfaceEdgeTop;
  s.Depth = 4;
  s.Time = time;
  DrawSurface(dst, x, y, w, h, s);
}

void DrawNeonBar(engine::Image* dst, double x, double y, double w, double h, double value, Color c, Color) {
  const SurfaceRect r = DrawInsetSurface(dst, x, y, w, h, c);
  const Color half{static_cast<uint8_t>(c.R / 2), static_cast<uint8_t>(c.G / 2), static_cast<uint8_t>(c.B / 2), 220};
  drawGaugeFill(dst, r, value, {BrightenColor(c, 30), c, WithAlpha(c, 210), half}, WithAlpha(c, 100));
}

}  // namespace lq::ui
