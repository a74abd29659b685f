// Multi-line text: lines split at hard breaks, measured by the face, placed
// by a line stride and two alignments, and turned into positioned glyph
// images (AppendGlyphs) or a block size (Measure).
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include <absl/functional/function_ref.h>

#include "engine/text/v2/face.h"
#include "engine/text/v2/glyph.h"

namespace engine::text {

// Any value outside these behaves as start.
enum Alignment : int { AlignmentStart = 0, AlignmentCenter = 1, AlignmentEnd = 2 };

struct TextLayoutOptions {
  double LineStride = 0;  // pixels between the origins of successive lines
  Alignment InlineAlign = AlignmentStart;  // along the writing direction
  Alignment BlockAlign = AlignmentStart;   // of the block, across the lines
};

// Appends the positioned glyphs of every line of text, laid out around
// (0, 0); callers add their own position when drawing. A null options
// pointer means all fields zero. Allocates nothing once the lines are cached
// and glyphs has room.
void AppendGlyphs(std::vector<Glyph>& glyphs, std::string_view text, const Face& face,
                  const TextLayoutOptions* options);

// The (width, height) of the block text occupies; (0, 0) for empty text.
std::pair<double, double> Measure(std::string_view text, const Face& face, double lineStride);

// The face's advance of the whole text as one line, without splitting or
// trimming.
double Advance(std::string_view text, const Face& face);

// --- Used inside the text layer ---

// Calls f once per line, in text order, with the line without its break,
// its byte offset in text and the pixel position of its pen origin.
void forEachLine(std::string_view text, const Face& face, const TextLayoutOptions* options,
                 absl::FunctionRef<void(std::string_view line, int64_t offset, double originX, double originY)> f);

// (horizontal, vertical) alignment for a direction's inline and block ones.
std::pair<Alignment, Alignment> calcAligns(Direction direction, Alignment inlineAlign, Alignment blockAlign);

}  // namespace engine::text
