// The nine symbols of vector-style text that are drawn from simple geometry
// instead of the display font: pause bars, play triangle, angle brackets,
// star, filled and hollow circle, arrow and shield. Coordinates are in the
// glyph cell: x in cell widths, y in text sizes, (0, 0) the top-left.
#pragma once

#include <array>
#include <span>

namespace lq::ui {

struct LetterDef {
  std::span<const std::array<double, 4>> Lines;  // x1, y1, x2, y2
  std::span<const std::array<double, 4>> Rects;  // x, y, w, h
  std::span<const std::array<double, 6>> Tris;   // three corners
  double Width = 0;                              // cell width ÷ size; 0: square
};

// The line-drawn glyph of a character, or null when it is drawn from the font.
const LetterDef* lineDrawnLetter(char32_t c);

}  // namespace lq::ui
