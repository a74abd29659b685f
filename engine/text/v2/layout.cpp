#include "engine/text/v2/layout.h"

#include <cmath>
#include <limits>

#include <absl/container/inlined_vector.h>

#include "engine/text/v2/internal/textutil/textutil.h"

namespace engine::text {
namespace {

// Most labels have few lines; their advances stay off the heap.
using lineAdvances = absl::InlinedVector<double, 16>;

// The larger of two advances; NaN wins, as in the face's own arithmetic.
double longer(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<double>::quiet_NaN();
  return a > b ? a : b;
}

// The advance of every trimmed line and the longest of them (from 0).
double measureLines(std::string_view text, const Face& face, lineAdvances& advances) {
  double longest = 0;
  while (!text.empty()) {
    const size_t n = textutil::LineLength(text);
    const double a = face.advance(textutil::TrimTailingLineBreak(text.substr(0, n)));
    advances.push_back(a);
    longest = longer(longest, a);
    text.remove_prefix(n);
  }
  return longest;
}

// 0, half of or all of extent for start, center or end.
double alignedPart(Alignment a, double extent) {
  switch (a) {
    case AlignmentCenter:
      return extent / 2;
    case AlignmentEnd:
      return extent;
    default:
      return 0;
  }
}

Alignment valid(Alignment a) { return a == AlignmentCenter || a == AlignmentEnd ? a : AlignmentStart; }

Alignment mirrored(Alignment a) {
  switch (a) {
    case AlignmentStart:
      return AlignmentEnd;
    case AlignmentCenter:
      return AlignmentCenter;
    default:
      return AlignmentStart;
  }
}

// The block's size: longest along the lines, the strides plus one line's
// extent across them.
std::pair<double, double> blockSize(Direction d, const Metrics& m, size_t lines, double stride, double longest) {
  const double across = static_cast<double>(lines - 1) * stride;
  if (isHorizontal(d)) return {longest, across + m.HAscent + m.HDescent};
  return {across + m.VAscent + m.VDescent, longest};
}

}  // namespace

std::pair<Alignment, Alignment> calcAligns(Direction direction, Alignment inlineAlign, Alignment blockAlign) {
  switch (direction) {
    case DirectionHorizontalLTR:
      return {valid(inlineAlign), valid(blockAlign)};
    case DirectionHorizontalRTL:
      return {mirrored(inlineAlign), valid(blockAlign)};
    case DirectionVerticalLTR:
      return {valid(blockAlign), valid(inlineAlign)};
    case DirectionVerticalRTL:
      return {mirrored(blockAlign), valid(inlineAlign)};
    default:
      return {AlignmentStart, AlignmentStart};
  }
}

void forEachLine(std::string_view text, const Face& face, const TextLayoutOptions* options,
                 absl::FunctionRef<void(std::string_view line, int64_t offset, double originX, double originY)> f) {
  if (text.empty()) return;
  const TextLayoutOptions o = options != nullptr ? *options : TextLayoutOptions{};
  lineAdvances advances;
  const double longest = measureLines(text, face, advances);
  const Direction d = face.direction();
  const Metrics m = face.Metrics();
  const auto [w, h] = blockSize(d, m, advances.size(), o.LineStride, longest);
  const auto [halign, valign] = calcAligns(d, o.InlineAlign, o.BlockAlign);

  double offX = 0, offY = 0;
  if (isHorizontal(d)) {
    offY = m.HAscent - alignedPart(valign, h);
  } else if (d == DirectionVerticalLTR) {
    offX = m.VDescent - alignedPart(halign, w);
  } else if (d == DirectionVerticalRTL) {
    offX = -m.VAscent + (w - alignedPart(halign, w));
  }

  double originX = 0, originY = 0;
  int64_t offset = 0;
  for (size_t i = 0; i < advances.size(); ++i) {
    const size_t n = textutil::LineLength(text);
    const std::string_view line = textutil::TrimTailingLineBreak(text.substr(0, n));
    if (isHorizontal(d)) {
      originX = -alignedPart(halign, advances[i]);
    } else {
      originY = -alignedPart(valign, advances[i]);
    }
    f(line, offset, offX + originX, offY + originY);
    // The next line starts right after this one's break, however long the
    // break is, so that glyph byte ranges index the caller's text.
    offset += static_cast<int64_t>(n);
    text.remove_prefix(n);
    if (isHorizontal(d)) {
      originY += o.LineStride;
    } else if (d == DirectionVerticalLTR) {
      originX += o.LineStride;
    } else if (d == DirectionVerticalRTL) {
      originX -= o.LineStride;
    }
  }
}

void AppendGlyphs(std::vector<Glyph>& glyphs, std::string_view text, const Face& face,
                  const TextLayoutOptions* options) {
  forEachLine(text, face, options, [&](std::string_view line, int64_t offset, double x, double y) {
    face.appendGlyphsForLine(glyphs, line, offset, x, y);
  });
}

std::pair<double, double> Measure(std::string_view text, const Face& face, double lineStride) {
  if (text.empty()) return {0, 0};
  lineAdvances advances;
  const double longest = measureLines(text, face, advances);
  return blockSize(face.direction(), face.Metrics(), advances.size(), lineStride, longest);
}

double Advance(std::string_view text, const Face& face) { return face.advance(text); }

}  // namespace engine::text
