#include "internal/ui/components.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "internal/render/shapes/shapes.h"
#include "internal/ui/colors.h"
#include "internal/ui/surface.h"
#include "internal/ui/text_draw.h"
#include "internal/ui/tron_text.h"

namespace lq::ui {

void drawCardSurface(engine::Image* dst, double x, double y, double w, double h, Color accent, int state,
                     double time) {
  SurfaceStyle s;
  s.Accent = accent;
  s.Fill = DimColorAlpha(accent, 8, 230);
  s.Kind = SurfaceRaised;
  s.Edge = SurfaceEdgeLeft;
  s.Depth = 4;
  s.Static = true;
  s.Time = time;
  switch (state) {
    case 1: s.State = SurfaceHover; break;
    case 2: s.State = SurfaceSelected; break;
    case 3:
      s.State = SurfaceSealed;
      s.Fill = {25, 25, 30, 225};
      break;
    default: break;
  }
  DrawSurface(dst, x, y, w, h, s);
  if (state == 2) DrawFocusFrame(dst, x, y, w, h, accent, time);
}

void DrawCard(engine::Image* dst, double x, double y, double w, double h, Color accent, int state) {
  drawCardSurface(dst, x, y, w, h, accent, state, 0);
}

void DrawCardAnimated(engine::Image* dst, double x, double y, double w, double h, Color accent, int state,
                      double time) {
  drawCardSurface(dst, x, y, w, h, accent, state, time);
}

void DrawInfoCard(engine::Image* dst, double x, double y, double w, double h, Color accent, Color fill) {
  SurfaceStyle s;
  s.Accent = accent;
  s.Fill = fill;
  s.Kind = SurfaceRecessed;
  s.Edge = SurfaceEdgeLeft;
  s.Depth = 2;
  DrawSurface(dst, x, y, w, h, s);
}

double DrawSectionHeader(engine::Image* dst, std::string_view title, double cx, double y, double width, Color c) {
  constexpr double kSize = 13;
  const double tw = MeasureTronText(title, kSize);
  const double tx = cx - tw / 2;
  DrawTronText(dst, title, tx, y, kSize, c, 1);
  const double lh = TronTextHeight(kSize), ly = y + lh / 2;
  const Color rule = WithAlpha(c, 80);
  const double left = cx - width / 2, right = cx + width / 2;
  if (left < tx - 10) {
    shapes::DrawLine(dst, left, ly, tx - 10, ly, 1, rule);
    shapes::DrawRect(dst, left - 1, ly - 1, 3, 3, rule);
  }
  if (tx + tw + 10 < right) {
    shapes::DrawLine(dst, tx + tw + 10, ly, right, ly, 1, rule);
    shapes::DrawRect(dst, right - 1, ly - 1, 3, 3, rule);
  }
  return y + lh + 8;
}

void DrawScrollbar(engine::Image* dst, double x, double y, double w, double h, double offset, double maxScroll,
                   double contentHeight, double visibleHeight) {
  if (!(maxScroll > 0) || !(contentHeight > 0)) return;
  DrawInsetSurface(dst, x, y, w, h, {60, 100, 140, 255});
  const double thumb = std::min(std::max(visibleHeight / contentHeight * h, 20.0), h);
  const double top = y + (h - thumb) * offset / maxScroll;
  SurfaceStyle s;
  s.Accent = {80, 120, 160, 255};
  s.Fill = {30, 60, 90, 255};
  s.Kind = SurfaceRaised;
  s.Depth = 3;
  DrawSurface(dst, x, top, std::max(1.0, w - 3), std::max(1.0, thumb - 3), s);
}

void drawGaugeFill(engine::Image* dst, const SurfaceRect& r, double fraction, const std::array<Color, 4>& corners,
                   Color edge) {
  if (!(fraction > 0)) return;
  const double fw = std::min(fraction, 1.0) * r.W;
  shapes::DrawGradientRect(dst, r.X + 0.5, r.Y + 0.5, std::max(0.0, fw - 1), std::max(0.0, r.H - 1), corners[0],
                           corners[1], corners[2], corners[3]);
  if (fw > 1) {
    const double ex = std::min(r.X + r.W - 0.5, r.X + fw - 0.5);
    shapes::DrawLine(dst, ex, r.Y + 0.5, ex, r.Y + 0.5 + std::max(0.0, r.H - 1), 1, edge);
  }
}

void DrawProgressBar(engine::Image* dst, double x, double y, double w, double h, Color c, double fraction) {
  SurfaceStyle s;
  s.Accent = {c.R, c.G, c.B, 100};
  s.Kind = SurfaceRecessed;
  s.Edge = SurfaceEdgeLeft;
  s.Depth = 3;
  const SurfaceRect r = DrawSurface(dst, x, y, w, h, s);
  const Color half{static_cast<uint8_t>(c.R / 2), static_cast<uint8_t>(c.G / 2), static_cast<uint8_t>(c.B / 2), 190};
  drawGaugeFill(dst, r, fraction, {WithAlpha(BrightenColor(c, 28), 220), WithAlpha(c, 210), WithAlpha(c, 170), half},
                WithAlpha(c, 210));
}

void DrawAccentButton(engine::Image* dst, std::string_view label, double x, double y, double w, double h,
                      Color accent, bool hovered, bool disabled) {
  const SurfaceState state = disabled ? SurfaceDisabled : (hovered ? SurfaceHover : SurfaceNormal);
  const SurfaceRect r = DrawControlSurface(dst, x, y, w, h, accent, state, 0);
  const Color labelColor = disabled ? Color{100, 100, 100, 255} : Color{255, 255, 255, 255};
  DrawUITextInBox(dst, label, r.X, r.Y, r.W, r.H, labelColor);
}

}  // namespace lq::ui
