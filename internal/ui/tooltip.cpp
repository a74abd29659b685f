#include "internal/ui/tooltip.h"

#include <algorithm>

#include "internal/ui/colors.h"
#include "internal/ui/crisp_text.h"
#include "internal/ui/surface.h"
#include "internal/ui/text_draw.h"
#include "internal/ui/text_wrap.h"

namespace lq::ui {
namespace {

constexpr Color kDefaultAccent{60, 100, 140, 255};

double fontSize(const TooltipContent& c) { return c.FontSize > 0 ? c.FontSize : 18; }
double footerSize(double f) { return std::max(f - 2, 8.0); }

}  // namespace

SurfaceRect MeasureTooltipWithin(double ax, double ay, double bx, double by, double bw, double bh,
                                 const TooltipContent& c) {
  const double F = fontSize(c);
  const double w = std::min(c.MaxWidth > 0 ? c.MaxWidth : 260, bw - 20);
  const double tw = std::max(w - 20, 20.0);
  const double th = c.Title.empty() ? 0 : F + 4;
  const double bodyH = c.Body.empty() ? 0 : MeasureUITextWrapped(c.Body, tw, F - 1);
  const double fh = c.Footer.empty() ? 0 : MeasureUITextWrapped(c.Footer, tw, footerSize(F)) + 6;
  const double h = std::max(F + 16, th + 16 + bodyH + fh);
  double y = ay - h - 10;
  if (y < by + 10) y = ay + 10;
  double x = std::max(ax - w / 2, bx + 10);
  if (x + w > bx + bw - 10) x = bx + bw - 10 - w;
  if (y + h > by + bh - 10) y = by + bh - 10 - h;
  if (y < by + 10) y = by + 10;
  return {x, y, w, h};
}

SurfaceRect DrawTooltipWithin(engine::Image* dst, double ax, double ay, double bx, double by, double bw, double bh,
                              const TooltipContent& c) {
  const SurfaceRect r = MeasureTooltipWithin(ax, ay, bx, by, bw, bh, c);
  FlushReadableRegion(dst, r.X - 5, r.Y - 5, r.W + 15, r.H + 15);
  const double F = fontSize(c);
  const bool zero = c.Accent.R == 0 && c.Accent.G == 0 && c.Accent.B == 0 && c.Accent.A == 0;
  const Color accent = zero ? kDefaultAccent : c.Accent;
  SurfaceStyle s;
  s.Accent = accent;
  s.Fill = {10, 15, 25, 245};
  s.Kind = SurfaceFloating;
  s.Edge = SurfaceEdgeTop;
  s.Depth = 5;
  DrawSurface(dst, r.X, r.Y, r.W, r.H, s);
  double cy = r.Y + 8;
  if (!c.Title.empty()) {
    DrawUITextSized(dst, c.Title, static_cast<int>(r.X + 10), static_cast<int>(cy), F, accent);
    cy += F + 4;
  }
  if (!c.Body.empty()) {
    DrawUITextWrapped(dst, c.Body, r.X + 10, cy, r.W - 20, F - 1, {255, 255, 255, 255});
    cy += MeasureUITextWrapped(c.Body, r.W - 20, F - 1);
  }
  if (!c.Footer.empty()) {
    cy += 6;
    DrawUITextWrapped(dst, c.Footer, r.X + 10, cy, r.W - 20, footerSize(F), DimColor(accent, 2));
  }
  return r;
}

}  // namespace lq::ui
