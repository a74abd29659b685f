// Display text: the Orbitron face of the vector-style interface text.
// Callers pass sizes already multiplied by the UI scale (and their own
// factor) and colours already made accessible; this package applies only
// the layout scale. Numbers such as 1.5K, +120 or 75% are drawn from glyph
// images laid out on a 1/64-pixel pen, so changing numbers need no shaping.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/color.h"

namespace engine {
class Image;
}
namespace engine::text {
class GoTextFace;
}

namespace lq::tron2 {

using Color = engine::RGBA;

inline constexpr std::string_view kNumericDisplayGlyphs = "+-.0123456789KMB%";
inline constexpr int kNumericGlyphCount = 17;

void DrawDisplay(engine::Image* target, std::string_view text, double x, double y, double size, Color c);
// Rendered at 1.6 × size and scaled by scale ÷ 1.6 about (x, y); nothing for
// empty text or a scale of 0 or less.
void DrawDisplayScaled(engine::Image* target, std::string_view text, double x, double y, double size, double scale,
                       Color c);
// Width in reference pixels.
double MeasureDisplay(std::string_view text, double size);

void PrewarmDisplayText(std::string_view text, double size);
void PrewarmNumericDisplay(std::span<const double> sizes);
void ResetPreparedDisplayText();

// The Orbitron face for a size in reference pixels at the layout scale.
const engine::text::GoTextFace* getFace(double size);
// Index of the face: nearest half pixel, 1 … 2,048.
int faceIndex(double physicalSize);
// At least one digit and nothing outside "+-.0123456789KMB%".
bool isNumericDisplay(std::string_view text);
// The phase period of a set of advances in 1/64 px: 64 ÷ the smallest of
// the largest powers of two (up to 64) that divide each advance.
int numericDisplayPeriod(std::span<const int32_t> advances);

}  // namespace lq::tron2
