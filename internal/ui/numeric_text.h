// Printable-ASCII interface text without shaping: the face is monospaced, so
// every character sits one advance after the previous. For each face in use
// a slot keeps the 95 printable glyphs at every sub-pixel phase the advance
// can produce, and drawing picks images and positions from it.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "internal/ui/textcache/textcache.h"

namespace engine {
class Image;
}
namespace engine::text {
class GoTextFace;
}

namespace lq::ui {

inline constexpr int kNumericUISlots = 32;
inline constexpr int kPrintableASCII = 95;
inline constexpr int kMaxPhases = 64;

// Non-empty and every byte in 0x20 … 0x7E.
bool isCachedUIText(std::string_view text);

// The width and height of "0" at the face, measured once per face size.
std::pair<double, double> numericUIGlyphMetrics(const engine::text::GoTextFace& face);

// The smallest power of two p ≤ 64 with p × advance whole, else 64.
int numericUIPhasePeriod(double advance);

struct numericUIGlyph {
  // Held here so the text layer's own glyph cache may drop it meanwhile.
  std::shared_ptr<engine::Image> image;
  double x = 0, y = 0;
};

struct numericUIDrawFace {
  int period = 1;
  double cycleWidth = 0;
  numericUIGlyph glyphs[kPrintableASCII][kMaxPhases];
};

// The slot for the face, filled on first use; the least recently used size
// gives up its slot when all 32 are taken. Game thread only.
const numericUIDrawFace& numericUIDrawGlyphs(const engine::text::GoTextFace& face);

// Draws a text for which isCachedUIText holds.
void drawNumericUIText(engine::Image* target, std::string_view text, const engine::text::GoTextFace& face,
                       const textcache::DrawOptions& options);

}  // namespace lq::ui
