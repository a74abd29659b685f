#include "internal/ui/hover.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/input.h"
#include "internal/gscale/gscale.h"
#include "internal/ui/surface.h"
#include "internal/ui/text_draw.h"
#include "internal/ui/text_measure.h"

namespace lq::ui {
namespace {

std::atomic<bool> hoverSuppressed{false};

}  // namespace

bool SetHoverInteractionsSuppressed(bool suppressed) { return hoverSuppressed.exchange(suppressed); }
bool HoverInteractionsSuppressed() { return hoverSuppressed.load(); }

std::pair<double, double> cursorReference(int64_t x, int64_t y) {
  return {gscale::Unscale(static_cast<double>(x)), gscale::Unscale(static_cast<double>(y))};
}

bool pointInRect(double px, double py, double x, double y, double w, double h) {
  return x <= px && px <= x + w && y <= py && py <= y + h;
}

bool IsHovered(double x, double y, double w, double h) {
  if (HoverInteractionsSuppressed()) return false;
  const auto [cx, cy] = engine::LiveCursorPosition();
  const auto [rx, ry] = cursorReference(cx, cy);
  return pointInRect(rx, ry, x, y, w, h);
}

SurfaceRect drawTextButtonSurface(engine::Image* dst, double x, double y, double w, double h, Color fill,
                                  Color accent) {
  SurfaceStyle s;
  s.Accent = accent;
  s.Fill = fill;
  s.Kind = SurfaceRaised;
  s.Depth = 3;
  if (IsHovered(x, y, w, h)) {
    s.State = engine::IsMouseButtonPressed(engine::MouseButtonLeft) ? SurfacePressed : SurfaceHover;
  }
  return DrawSurface(dst, x, y, w, h, s);
}

std::pair<double, double> DrawTextButtonSizedWithMinWidth(engine::Image* dst, std::string_view label, double x,
                                                          double y, double size, double margin, double minWidth,
                                                          Color fill, Color text, Color accent) {
  const auto [tw, th] = MeasureText(label, size);
  const double w = std::max(tw + 2 * margin, minWidth), h = th + 2 * margin;
  const SurfaceRect r = drawTextButtonSurface(dst, x, y, w, h, fill, accent);
  DrawUITextSized(dst, label, static_cast<int>(std::trunc(r.X + (r.W - tw) / 2)),
                  static_cast<int>(std::trunc(r.Y + (r.H - th) / 2)), size, text);
  return {w, h};
}

std::pair<double, double> DrawTextButtonSized(engine::Image* dst, std::string_view label, double x, double y,
                                              double size, double margin, Color fill, Color text, Color accent) {
  return DrawTextButtonSizedWithMinWidth(dst, label, x, y, size, margin, 0, fill, text, accent);
}

std::pair<double, double> MeasureButtonSized(std::string_view label, double size, double margin) {
  const auto [tw, th] = MeasureText(label, size);
  return {tw + 2 * margin, th + 2 * margin};
}

}  // namespace lq::ui
