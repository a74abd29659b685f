// The tower sidebar's grid: the hero cell across the top, the other towers in
// one or two columns below it, scrolled when they do not fit. One layout
// value serves the drawing, the click and wheel handling, the hover card and
// the touch controls, so what the player sees is what a click hits.
#pragma once

#include <cstdint>
#include <span>

#include "internal/data/types.h"

namespace lq::gameplay {

struct phoneControlRect {
  double x = 0, y = 0, w = 0, h = 0;

  // The overlap of the two rectangles, never of negative size.
  phoneControlRect intersect(const phoneControlRect& o) const;
  // Left and top edges inclusive, right and bottom exclusive.
  bool containsHalfOpen(double px, double py) const { return x <= px && px < x + w && y <= py && py < y + h; }
};

struct towerGridCell {
  phoneControlRect rect;
  bool ok = false;
};

struct towerGridHit {
  std::int64_t index = -1;
  phoneControlRect rect;
  bool hit = false;
};

struct towerGridLayout {
  phoneControlRect panel;
  phoneControlRect clip;  // the scrolling area under the 32-pixel header
  std::int64_t columns = 2;
  std::int64_t heroIndex = -1;
  double cellW = 0, cellH = 0;
  double heroH = 0;
  double contentH = 0;
  std::span<const data::TowerID> ids;  // the offered towers, in sidebar order

  towerGridCell cell(std::int64_t index, double scroll) const;
  towerGridHit towerAt(double x, double y, double scroll) const;
  // The scroll range's upper end.
  double maxScroll() const;
};

// The layout for the current screen class and layout metrics.
towerGridLayout computeTowerGridLayout(std::span<const data::TowerID> ids);

}  // namespace lq::gameplay
