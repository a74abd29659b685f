// The interface face: one monospaced TrueType font, embedded, with a ready
// face for every half-pixel size from 0 to 1,024 px, and the three drawing
// operations that all interface text ends in. Positions and sizes are
// reference pixels; text is rasterised at its physical size (UI scale, then
// layout scale), never drawn small and magnified.
#pragma once

#include <string_view>
#include <utility>

#include "internal/ui/text_accessibility.h"
#include "internal/ui/textcache/textcache.h"

namespace engine {
class Image;
}
namespace engine::text {
class GoTextFace;
}

namespace lq::ui {

inline constexpr int kFaceTableSize = 2049;

// Index of the face for a size in pixels: the nearest half pixel, clamped to
// 0 … 2,048. Sizes are floored after adding a half, so NaN reads as 0.
int faceIndex(double size);
// The interface face for a size in pixels.
const engine::text::GoTextFace* getFontFace(double size);
// The value rounded to the nearest half (half up), and its key in half pixels.
double normalizeFontMetric(double v);
int64_t metricCacheKey(double v);

// The prepared interface texts (see internal/ui/textcache).
textcache::Cache& uiPreparedText();

// The entry of all interface text: colour made accessible, offered to the
// crisp layer, drawn at once when the layer does not take it.
void drawUITextTwinned(engine::Image* target, std::string_view text, double x, double y, double size, Color c);
// Draws now: at the face of size × UI scale × layout scale.
void drawUITextRaw(engine::Image* target, std::string_view text, double x, double y, double size, Color c);
// Draws now, character by character, the colour running from first to last.
// The caller makes the colours accessible.
void drawUITextGradientRaw(engine::Image* target, std::string_view text, double x, double y, double size,
                           Color first, Color last);

// (width, height) in reference pixels of one line; size is already UI-scaled
// and normalised by the caller.
std::pair<double, double> measureTextUncached(std::string_view text, double size);

}  // namespace lq::ui
