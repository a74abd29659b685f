#include "internal/ui/surface.h"

#include <algorithm>
#include <cmath>

namespace lq::ui {
namespace {

constexpr Color kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

uint8_t mixChannel(uint8_t a, uint8_t b, double t) {
  const double u = 1 - t;
  return static_cast<uint8_t>(static_cast<int>(a * u + b * t + 0.5));
}

double nonNegative(double v) { return v > 0 ? v : 0; }

}  // namespace

Color surfaceMixRGB(Color a, Color b, double t) {
  return {mixChannel(a.R, b.R, t), mixChannel(a.G, b.G, t), mixChannel(a.B, b.B, t), a.A};
}

Color surfaceLighten(Color c, double t) { return surfaceMixRGB(c, kWhite, t); }
Color surfaceDarken(Color c, double t) { return surfaceMixRGB(c, kBlack, t); }

uint8_t surfaceScaleAlpha(int factor, int alpha) { return static_cast<uint8_t>((factor * alpha + 127) / 255); }

double resolveSurfaceDepth(uint8_t kind, double requested) {
  if (!(requested > 0) || !std::isfinite(requested)) {
    requested = kind == SurfaceRecessed ? 3 : (kind == SurfaceFloating ? 5 : 4);
  }
  return std::clamp(requested, 3.0, 5.0);
}

resolvedSurface resolveSurface(double x, double y, double w, double h, const SurfaceStyle& style, bool reduced) {
  w = nonNegative(w);
  h = nonNegative(h);
  resolvedSurface r{x, y, w, h, resolveSurfaceDepth(style.Kind, style.Depth), reduced};
  if (style.Kind == SurfaceRecessed) {
    const double inset = nonNegative(std::min(0.65 * r.Depth, 0.24 * std::min(w, h)));
    r.X = x + inset;
    r.Y = y + inset;
    r.W = nonNegative(w - 2 * inset);
    r.H = nonNegative(h - 2 * inset);
    return r;
  }
  if (!reduced && !style.Static) {
    if (style.State == SurfaceHover) {
      r.X -= 0.5, r.Y -= 1.5;
    } else if (style.State == SurfaceSelected) {
      r.X -= 0.25, r.Y -= 0.75;
    }
  }
  if (style.State == SurfacePressed && !style.Static) {
    r.X += 0.5 * r.Depth;
    r.Y += 0.5 * r.Depth;
  }
  return r;
}

std::array<Color, 4> surfaceFaceGradient(Color fill, Color accent, uint8_t state, bool recessed, bool reduced) {
  Color b = fill;
  switch (state) {
    case SurfaceHover: b = surfaceMixRGB(surfaceLighten(fill, 0.10), accent, 0.025); break;
    case SurfaceFocused:
    case SurfaceSelected: b = surfaceMixRGB(fill, accent, 0.07); break;
    case SurfacePressed: b = surfaceDarken(fill, 0.09); break;
    case SurfaceDisabled: b = surfaceMixRGB(fill, {43, 44, 48, 255}, 0.62); break;
    case SurfaceSealed: b = surfaceMixRGB(fill, {30, 31, 38, 255}, 0.70); break;
    default: break;
  }
  b.A = fill.A;
  if (recessed) {
    return {surfaceDarken(b, 0.17), surfaceDarken(b, 0.10), surfaceDarken(b, 0.08), surfaceLighten(b, 0.035)};
  }
  if (reduced) return {surfaceLighten(b, 0.045), surfaceLighten(b, 0.02), b, surfaceDarken(b, 0.055)};
  return {surfaceLighten(b, 0.12), surfaceLighten(b, 0.06), surfaceLighten(b, 0.025), surfaceDarken(b, 0.13)};
}

bool surfaceReducedEffects() { return ReducedMotion() || HighContrastText(); }

}  // namespace lq::ui
