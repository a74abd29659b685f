// Vector-style interface text: upper-case text in the display face at 1.35
// times its effective size, in which nine symbols are drawn as line-drawn
// glyphs. Public draws offer their text to the crisp layer first and draw at
// once only when it is refused; the raw forms draw at once and are what the
// crisp layer replays. Sizes are nominal; the UI scale is applied inside.
#pragma once

#include <span>
#include <string_view>

#include "internal/ui/text_accessibility.h"

namespace engine {
class Image;
}

namespace lq::ui {

void DrawTronText(engine::Image* dst, std::string_view text, double x, double y, double size, Color c,
                  double thickness);
void DrawTronTextScaled(engine::Image* dst, std::string_view text, double x, double y, double size, double scale,
                        Color c, double thickness);
void DrawTronTextGradient(engine::Image* dst, std::string_view text, double x, double y, double size, Color from,
                          Color to, double thickness);
void DrawTronTextGlow(engine::Image* dst, std::string_view text, double x, double y, double size, Color c,
                      Color glow, double thickness);
void DrawTronTextGlowScaled(engine::Image* dst, std::string_view text, double x, double y, double size,
                            double scale, Color c, Color glow, double thickness);
void DrawTronTextGradientGlow(engine::Image* dst, std::string_view text, double x, double y, double size,
                              Color from, Color to, Color glowFrom, Color glowTo, double thickness);
// Centred in the box at its given size; wider text overflows both sides.
void DrawTronTextInBox(engine::Image* dst, std::string_view text, double bx, double by, double bw, double bh,
                       double size, Color c, double thickness);
void PrewarmNumericTronText(std::span<const double> sizes);

void drawTronTextRaw(engine::Image* dst, std::string_view text, double x, double y, double size, Color c,
                     double thickness);
void drawTronTextScaledRaw(engine::Image* dst, std::string_view text, double x, double y, double size, double scale,
                           Color c, double thickness);
void drawTronTextGradientRaw(engine::Image* dst, std::string_view text, double x, double y, double size, Color from,
                             Color to, double thickness);

// Width in reference pixels of vector-style text at a nominal size.
double MeasureTronText(std::string_view text, double size);
// Width of the gradient form at an effective size s (one display character
// at a time, no line-drawn symbols).
double MeasureTronGradientText(std::string_view text, double s);
// 1.35 × the effective size.
double TronTextHeight(double size);
// The y at which display text looks centred in a box.
double VerticalCenterTronY(double boxY, double boxH, double size);

}  // namespace lq::ui
