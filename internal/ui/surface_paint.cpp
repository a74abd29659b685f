#include "internal/ui/surface_paint.h"

#include <algorithm>
#include <cmath>

#include "internal/render/shapes/shapes.h"

namespace lq::ui {
namespace {

Color withAlpha(Color c, uint8_t a) { return {c.R, c.G, c.B, a}; }
bool isZero(Color c) { return c.R == 0 && c.G == 0 && c.B == 0 && c.A == 0; }

constexpr Color kShadowBase{2, 5, 10, 255};
constexpr Color kOutline{5, 10, 18, 255};
constexpr Color kSpecular{185, 215, 240, 255};
constexpr Color kShade{1, 4, 9, 255};

struct face {
  double X, Y, W, H;
};

void paintShadow(surfacePainter& p, double x, double y, double w, double h, double D, const SurfaceStyle& s,
                 Color F) {
  int k = s.Kind == SurfaceFloating ? 195 : 165;
  if (s.State == SurfaceDisabled || s.State == SurfaceSealed) k = 110;
  const uint8_t a = surfaceScaleAlpha(k, F.A);
  const Color tl = withAlpha(surfaceLighten(kShadowBase, 0.02), a), base = withAlpha(kShadowBase, a);
  const Color br = withAlpha(surfaceDarken(kShadowBase, 0.30), a);
  if (s.Kind == SurfaceFloating) {
    const double o = 0.75 * D, band = std::max(1.0, 0.8 * D);
    const Color bl = withAlpha(surfaceDarken(kShadowBase, 0.18), a);
    p.GradientRect(x + o, y + h + o, w, band, tl, base, bl, br);
    p.GradientRect(x + w + o, y + o, band, h, tl, base, bl, br);
  } else {
    p.GradientRect(x + D, y + D, w, h, tl, base, base, br);
  }
}

void paintRails(surfacePainter& p, const face& f, uint8_t state, bool reduced, uint8_t a) {
  const int k = reduced ? 58 : (state == SurfaceHover ? 165 : 105);
  const int hi = surfaceScaleAlpha(k, a);
  const uint8_t side = static_cast<uint8_t>(hi * 2 / 3), lo = surfaceScaleAlpha(175, a);
  p.Line(f.X + 1, f.Y + 1, f.X + f.W - 1, f.Y + 1, 1, withAlpha(kSpecular, static_cast<uint8_t>(hi)));
  p.Line(f.X + 1, f.Y + 1, f.X + 1, f.Y + f.H - 1, 1, withAlpha(kSpecular, side));
  p.Line(f.X, f.Y + f.H - 1, f.X + f.W, f.Y + f.H - 1, 1.5, withAlpha(kShade, lo));
  p.Line(f.X + f.W - 1, f.Y, f.X + f.W - 1, f.Y + f.H, 1.5, withAlpha(kShade, lo));
}

void paintHoverBloom(surfacePainter& p, const face& f, Color A, uint8_t edge, uint8_t state, bool reduced) {
  if (state != SurfaceHover || reduced || f.W <= 0 || f.H <= 0) return;
  const Color b = withAlpha(A, surfaceScaleAlpha(58, A.A)), z = withAlpha(A, 0);
  switch (edge) {
    case SurfaceEdgeTop: p.GradientRect(f.X + 2, f.Y, std::max(0.0, f.W - 4), std::min(4.0, f.H), b, b, z, z); break;
    case SurfaceEdgeRight: {
      const double m = std::min(4.0, f.W);
      p.GradientRect(f.X + f.W - m, f.Y + 2, m, std::max(0.0, f.H - 4), z, b, z, b);
      break;
    }
    case SurfaceEdgeBottom: {
      const double m = std::min(4.0, f.H);
      p.GradientRect(f.X + 2, f.Y + f.H - m, std::max(0.0, f.W - 4), m, z, z, b, b);
      break;
    }
    case SurfaceEdgeLeft: p.GradientRect(f.X, f.Y + 2, std::min(4.0, f.W), std::max(0.0, f.H - 4), b, z, b, z); break;
    default: break;
  }
}

void paintAccent(surfacePainter& p, const face& f, Color A, uint8_t edge, uint8_t state, bool reduced) {
  if (edge < SurfaceEdgeTop || edge > SurfaceEdgeLeft || f.W <= 0 || f.H <= 0) return;
  double t = 1.25;
  int k = 138;
  Color c = A;
  switch (state) {
    case SurfaceHover: t = 1.75, k = reduced ? 200 : 210; break;
    case SurfaceFocused:
    case SurfaceSelected: t = 2.0, k = 235; break;
    case SurfacePressed: k = 178; break;
    case SurfaceDisabled: k = 45, c = surfaceMixRGB(A, {100, 100, 105, 255}, 0.75); break;
    case SurfaceSealed: k = 75, c = surfaceMixRGB(A, {115, 90, 90, 255}, 0.70); break;
    default: break;
  }
  c = withAlpha(c, surfaceScaleAlpha(k, A.A));
  switch (edge) {
    case SurfaceEdgeTop: p.Rect(f.X + 4, f.Y, std::max(0.0, f.W - 8), t, c); break;
    case SurfaceEdgeRight: p.Rect(f.X + f.W - t, f.Y + 4, t, std::max(0.0, f.H - 8), c); break;
    case SurfaceEdgeBottom: p.Rect(f.X + 4, f.Y + f.H - t, std::max(0.0, f.W - 8), t, c); break;
    default: p.Rect(f.X, f.Y + 4, t, std::max(0.0, f.H - 8), c); break;
  }
}

void paintSeal(surfacePainter& p, const face& f, Color A, uint8_t state) {
  if (state != SurfaceSealed || f.W < 16 || f.H < 8) return;
  const Color c = surfaceMixRGB(A, {110, 105, 115, 255}, 0.78);
  p.Line(f.X + 0.22 * f.W, f.Y + 0.5 * f.H, f.X + 0.78 * f.W, f.Y + 0.5 * f.H, 1,
         withAlpha(c, surfaceScaleAlpha(88, A.A)));
  p.Rect(f.X + 0.5 * f.W - 1.5, f.Y + 0.5 * f.H - 1.5, 3, 3, withAlpha(c, surfaceScaleAlpha(125, A.A)));
}

void paintRaised(surfacePainter& p, double x, double y, double w, double h, const resolvedSurface& r,
                 const SurfaceStyle& s, Color F, Color A) {
  const face f{r.X, r.Y, r.W, r.H};
  const double e = std::max(std::max(x - r.X, y - r.Y) + r.Depth, 0.75);
  paintShadow(p, x, y, w, h, r.Depth, s, F);
  const Color m = surfaceDarken(F, 0.48), n = surfaceDarken(F, 0.58);
  p.GradientRect(f.X + f.W, f.Y + 0.35 * e, e, f.H, surfaceLighten(m, 0.04), m, surfaceDarken(m, 0.12),
                 surfaceDarken(m, 0.25));
  p.GradientRect(f.X + 0.35 * e, f.Y + f.H, f.W, e, n, surfaceDarken(n, 0.10), surfaceDarken(n, 0.18),
                 surfaceDarken(n, 0.30));
  const auto g = surfaceFaceGradient(F, A, s.State, false, r.Reduced);
  p.GradientRect(f.X, f.Y, f.W, f.H, g[0], g[1], g[2], g[3]);
  p.RectOutline(f.X, f.Y, f.W, f.H, 1, withAlpha(kOutline, surfaceScaleAlpha(210, F.A)));
  paintRails(p, f, s.State, r.Reduced, F.A);
  paintHoverBloom(p, f, A, s.Edge, s.State, r.Reduced);
  paintAccent(p, f, A, s.Edge, s.State, r.Reduced);
  paintSeal(p, f, A, s.State);
}

void paintRecessed(surfacePainter& p, double x, double y, double w, double h, const resolvedSurface& r,
                   const SurfaceStyle& s, Color F, Color A) {
  const face f{r.X, r.Y, r.W, r.H};
  p.GradientRect(x, y, w, h, withAlpha(kShadowBase, surfaceScaleAlpha(238, F.A)), surfaceDarken(F, 0.42),
                 surfaceDarken(F, 0.36), surfaceLighten(F, 0.13));
  const auto g = surfaceFaceGradient(F, A, s.State, true, r.Reduced);
  p.GradientRect(f.X, f.Y, f.W, f.H, g[0], g[1], g[2], g[3]);
  const Color shade = withAlpha(kShade, surfaceScaleAlpha(220, F.A));
  p.Line(f.X, f.Y, f.X + f.W, f.Y, 1.5, shade);
  p.Line(f.X, f.Y, f.X, f.Y + f.H, 1.5, shade);
  const Color light{120, 150, 180, surfaceScaleAlpha(r.Reduced ? 45 : 70, F.A)};
  p.Line(f.X, f.Y + f.H, f.X + f.W, f.Y + f.H, 1, light);
  p.Line(f.X + f.W, f.Y, f.X + f.W, f.Y + f.H, 1, light);
  paintAccent(p, f, A, s.Edge, s.State, r.Reduced);
  paintSeal(p, f, A, s.State);
}

}  // namespace

int surfaceFocusAlpha(double time, bool reduced) {
  if (reduced || !std::isfinite(time)) return 220;
  return static_cast<int>(185 + 35 * (0.5 + 0.5 * std::sin(3 * time)));
}

void paintSurface(surfacePainter& p, double x, double y, double w, double h, const resolvedSurface& r,
                  const SurfaceStyle& style) {
  const Color A = isZero(style.Accent) ? surfaceDefaultAccent : style.Accent;
  const Color F = isZero(style.Fill) ? surfaceDefaultFill : style.Fill;
  if (style.Kind == SurfaceRecessed) {
    paintRecessed(p, x, y, std::max(w, 0.0), std::max(h, 0.0), r, style, F, A);
  } else {
    paintRaised(p, x, y, std::max(w, 0.0), std::max(h, 0.0), r, style, F, A);
  }
  if (style.State == SurfaceFocused) paintFocusFrame(p, r.X, r.Y, r.W, r.H, A, style.Time, r.Reduced);
}

void paintFocusFrame(surfacePainter& p, double x, double y, double w, double h, Color c, double time, bool reduced) {
  if (w <= 0 || h <= 0) return;
  if (isZero(c)) c = surfaceDefaultAccent;
  const int pulse = surfaceFocusAlpha(time, reduced);
  const double fx = x - 3, fy = y - 3, fw = w + 6, fh = h + 6;
  if (!reduced) p.RectOutline(fx - 1, fy - 1, fw + 2, fh + 2, 2, withAlpha(c, surfaceScaleAlpha(24, c.A)));
  p.RectOutline(fx, fy, fw, fh, 1, withAlpha(c, surfaceScaleAlpha(pulse / 3, c.A)));
  const double L = std::clamp(0.24 * std::min(fw, fh), 2.0, 9.0);
  const Color tick = withAlpha(c, surfaceScaleAlpha(pulse, c.A));
  p.Line(fx, fy, fx + L, fy, 1.75, tick);
  p.Line(fx, fy, fx, fy + L, 1.75, tick);
  p.Line(fx + fw, fy, fx + fw - L, fy, 1.75, tick);
  p.Line(fx + fw, fy, fx + fw, fy + L, 1.75, tick);
  p.Line(fx, fy + fh, fx + L, fy + fh, 1.75, tick);
  p.Line(fx, fy + fh, fx, fy + fh - L, 1.75, tick);
  p.Line(fx + fw, fy + fh, fx + fw - L, fy + fh, 1.75, tick);
  p.Line(fx + fw, fy + fh, fx + fw, fy + fh - L, 1.75, tick);
}

namespace {

class shapesPainter final : public surfacePainter {
 public:
  explicit shapesPainter(engine::Image* target) : target_(target) {}
  void GradientRect(double x, double y, double w, double h, Color tl, Color tr, Color bl, Color br) override {
    shapes::DrawGradientRect(target_, x, y, w, h, tl, tr, bl, br);
  }
  void RectOutline(double x, double y, double w, double h, double width, Color c) override {
    shapes::DrawRectOutline(target_, x, y, w, h, width, c);
  }
  void Line(double x1, double y1, double x2, double y2, double width, Color c) override {
    shapes::DrawLine(target_, x1, y1, x2, y2, width, c);
  }
  void Rect(double x, double y, double w, double h, Color c) override { shapes::DrawRect(target_, x, y, w, h, c); }

 private:
  engine::Image* target_;
};

}  // namespace

SurfaceRect DrawSurface(engine::Image* target, double x, double y, double w, double h, const SurfaceStyle& style) {
  const resolvedSurface r = resolveSurface(x, y, w, h, style, surfaceReducedEffects());
  if (target != nullptr && r.W > 0 && r.H > 0) {
    shapesPainter p(target);
    paintSurface(p, x, y, w, h, r, style);
  }
  return {r.X, r.Y, r.W, r.H};
}

SurfaceRect DrawControlSurface(engine::Image* target, double x, double y, double w, double h, Color accent,
                               SurfaceState state, double time) {
  SurfaceStyle s;
  s.Accent = accent;
  s.Kind = SurfaceRaised;
  s.State = state;
  s.Edge = SurfaceEdgeBottom;
  s.Depth = 4;
  s.Time = time;
  return DrawSurface(target, x, y, w, h, s);
}

SurfaceRect DrawInsetSurface(engine::Image* target, double x, double y, double w, double h, Color accent) {
  SurfaceStyle s;
  s.Accent = accent;
  s.Kind = SurfaceRecessed;
  s.Edge = SurfaceEdgeLeft;
  s.Depth = 3;
  return DrawSurface(target, x, y, w, h, s);
}

void DrawFocusFrame(engine::Image* target, double x, double y, double w, double h, Color c, double time) {
  if (target == nullptr) return;
  shapesPainter p(target);
  paintFocusFrame(p, x, y, w, h, c, time, surfaceReducedEffects());
}

}  // namespace lq::ui
