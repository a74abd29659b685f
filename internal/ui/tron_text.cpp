#include "internal/ui/tron_text.h"

#include <algorithm>
#include <string>

#include "internal/render/shapes/shapes.h"
#include "internal/ui/crisp_text.h"
#include "internal/ui/tron2/tron2.h"
#include "internal/ui/tron_text_segments.h"
#include "internal/ui/upper_case.h"

namespace lq::ui {
namespace {

constexpr double kFaceFactor = 1.35, kSymbolGap = 0.2;

std::string_view upper(std::string_view text) {
  thread_local std::string scratch;
  return upperCased(text, scratch);
}

double letterWidth(const LetterDef& l, double s) { return l.Width > 0 ? l.Width * s : s; }

void drawLetter(engine::Image* dst, const LetterDef& l, double px, double y, double w, double sy, double thickness,
                Color c) {
  for (const auto& [x1, y1, x2, y2] : l.Lines) {
    shapes::DrawLine(dst, px + x1 * w, y + y1 * sy, px + x2 * w, y + y2 * sy, thickness, c);
  }
  for (const auto& [rx, ry, rw, rh] : l.Rects) shapes::DrawRect(dst, px + rx * w, y + ry * sy, rw * w, rh * sy, c);
  for (const auto& [x1, y1, x2, y2, x3, y3] : l.Tris) {
    shapes::DrawTriangleFilled(dst, px + x1 * w, y + y1 * sy, px + x2 * w, y + y2 * sy, px + x3 * w, y + y3 * sy, c);
  }
}

// Mixed drawing at effective size s and visual factor k (1 unscaled).
void drawTronMixed(engine::Image* dst, std::string_view text, double x, double y, double s, double k, Color c,
                   double thickness) {
  const std::string_view up = upper(text);
  const double face = kFaceFactor * s;
  double px = x;
  forEachTronSegment(
      up,
      [&](std::string_view run) {
        if (k == 1) {
          tron2::DrawDisplay(dst, run, px, y, face, c);
        } else {
          tron2::DrawDisplayScaled(dst, run, px, y, face, k, c);
        }
        px += tron2::MeasureDisplay(run, face) * k;
      },
      [&](const LetterDef& l) {
        const double w = letterWidth(l, s) * k;
        drawLetter(dst, l, px, y, w, s * k, thickness, c);
        px += w + kSymbolGap * s * k;
      });
}

double scaledThickness(double thickness, double size, double s) { return size > 0 ? thickness * s / size : thickness; }

Color glowPassColor(Color glow, int i) {
  const int q = 30 / i;
  return {glow.R, glow.G, glow.B, static_cast<uint8_t>(q * glow.A / 255)};
}

}  // namespace

void drawTronTextRaw(engine::Image* dst, std::string_view text, double x, double y, double size, Color c,
                     double thickness) {
  if (text.empty()) return;
  const double s = EffectiveTextSize(size);
  drawTronMixed(dst, text, x, y, s, 1, c, scaledThickness(thickness, size, s));
}

void drawTronTextScaledRaw(engine::Image* dst, std::string_view text, double x, double y, double size, double scale,
                           Color c, double thickness) {
  if (text.empty() || !(scale > 0)) return;
  const double s = EffectiveTextSize(size);
  drawTronMixed(dst, text, x, y, s, scale, c, scaledThickness(thickness, size, s));
}

void drawTronTextGradientRaw(engine::Image* dst, std::string_view text, double x, double y, double size, Color from,
                             Color to, double) {
  if (text.empty()) return;
  const std::string_view up = upper(text);
  const double face = kFaceFactor * EffectiveTextSize(size);
  int64_t n = 0;
  for (size_t i = 0; i < up.size(); i += base::DecodeRune(up.substr(i)).width) ++n;
  double px = x;
  int64_t k = 0;
  for (size_t i = 0; i < up.size(); ++k) {
    const size_t len = base::DecodeRune(up.substr(i)).width;
    const std::string_view ch = up.substr(i, len);
    const double t = n == 1 ? 0 : static_cast<double>(k) / std::max<int64_t>(n - 1, 1);
    auto mix = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(b * t + a * (1 - t)); };
    tron2::DrawDisplay(dst, ch, px, y, face, {mix(from.R, to.R), mix(from.G, to.G), mix(from.B, to.B), mix(from.A, to.A)});
    px += tron2::MeasureDisplay(ch, face);
    i += len;
  }
}

void DrawTronText(engine::Image* dst, std::string_view text, double x, double y, double size, Color c,
                  double thickness) {
  c = AccessibleTextColor(c);
  if (queueReadableTronText(dst, text, x, y, size, c, thickness)) return;
  drawTronTextRaw(dst, text, x, y, size, c, thickness);
}

void DrawTronTextScaled(engine::Image* dst, std::string_view text, double x, double y, double size, double scale,
                        Color c, double thickness) {
  if (text.empty() || !(scale > 0)) return;
  c = AccessibleTextColor(c);
  if (queueReadableTronTextScaled(dst, text, x, y, size, scale, c, thickness)) return;
  drawTronTextScaledRaw(dst, text, x, y, size, scale, c, thickness);
}

void DrawTronTextGradient(engine::Image* dst, std::string_view text, double x, double y, double size, Color from,
                          Color to, double thickness) {
  from = AccessibleTextColor(from);
  to = AccessibleTextColor(to);
  if (queueReadableTronTextGradient(dst, text, x, y, size, from, to, thickness)) return;
  drawTronTextGradientRaw(dst, text, x, y, size, from, to, thickness);
}

void DrawTronTextGlow(engine::Image* dst, std::string_view text, double x, double y, double size, Color c,
                      Color glow, double thickness) {
  if (TextGlowEnabled()) {
    for (int i = 3; i >= 1; --i) drawTronTextRaw(dst, text, x, y, size, glowPassColor(glow, i), thickness + 2 * i);
  }
  DrawTronText(dst, text, x, y, size, c, thickness);
}

void DrawTronTextGlowScaled(engine::Image* dst, std::string_view text, double x, double y, double size,
                            double scale, Color c, Color glow, double thickness) {
  if (text.empty() || !(scale > 0)) return;
  if (TextGlowEnabled()) {
    for (int i = 3; i >= 1; --i) {
      drawTronTextScaledRaw(dst, text, x, y, size, scale, glowPassColor(glow, i), thickness + 2 * i);
    }
  }
  DrawTronTextScaled(dst, text, x, y, size, scale, c, thickness);
}

void DrawTronTextGradientGlow(engine::Image* dst, std::string_view text, double x, double y, double size,
                              Color from, Color to, Color glowFrom, Color glowTo, double thickness) {
  if (TextGlowEnabled()) {
    for (int i = 3; i >= 1; --i) {
      drawTronTextGradientRaw(dst, text, x, y, size, glowPassColor(glowFrom, i), glowPassColor(glowTo, i),
                              thickness + 2 * i);
    }
  }
  DrawTronTextGradient(dst, text, x, y, size, from, to, thickness);
}

void DrawTronTextInBox(engine::Image* dst, std::string_view text, double bx, double by, double bw, double bh,
                       double size, Color c, double thickness) {
  const double w = MeasureTronText(text, size);
  DrawTronText(dst, text, bx + (bw - w) / 2, VerticalCenterTronY(by, bh, size), size, c, thickness);
}

void PrewarmNumericTronText(std::span<const double> sizes) {
  for (double size : sizes) {
    const double face = kFaceFactor * EffectiveTextSize(size);
    tron2::PrewarmNumericDisplay(std::span(&face, 1));
  }
}

double MeasureTronText(std::string_view text, double size) {
  const double s = EffectiveTextSize(size);
  const double face = kFaceFactor * s;
  double w = 0;
  forEachTronSegment(
      upper(text), [&](std::string_view run) { w += tron2::MeasureDisplay(run, face); },
      [&](const LetterDef& l) { w += letterWidth(l, s) + kSymbolGap * s; });
  return w;
}

double MeasureTronGradientText(std::string_view text, double s) {
  const std::string_view up = upper(text);
  double w = 0;
  for (size_t i = 0; i < up.size();) {
    const size_t len = base::DecodeRune(up.substr(i)).width;
    w += tron2::MeasureDisplay(up.substr(i, len), kFaceFactor * s);
    i += len;
  }
  return w;
}

double TronTextHeight(double size) { return kFaceFactor * EffectiveTextSize(size); }

double VerticalCenterTronY(double boxY, double boxH, double size) {
  const double s = EffectiveTextSize(size);
  const double free = (boxH - kFaceFactor * s) / 2;
  const double lift = std::max(std::min(0.18 * s, free), 0.0);
  return boxY + free - lift;
}

}  // namespace lq::ui
