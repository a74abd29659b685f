// The crisp layer's grid of 64 × 64 pixel tiles: which parts of the layer
// hold this frame's text, and the few large rectangles that cover them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/image.h"

namespace lq::ui {

using Rect = engine::image::Rectangle;

inline constexpr int64_t kCrispTileSize = 64;

struct crispTileGrid {
  int64_t columns = 0, rows = 0;
  Rect bounds;
  // One flag per tile, row-major. Active: this frame's content is (about to
  // be) in the tile. Fresh: active since the last clearing, old pixels still
  // there.
  std::vector<uint8_t> active, fresh;

  // Sizes the grid to the layer's bounds (none: an empty grid), all flags down.
  void reset(const Rect& layerBounds);
  // Marks every tile r touches active (and fresh when it was not); false
  // when r misses the grid.
  bool activate(Rect r);
  // Empties list and fills it with row runs of flagged tiles, each merged
  // into an identical run directly above it.
  void appendRegions(std::vector<Rect>& list, const std::vector<uint8_t>& flags) const;
  void clearFlags(std::vector<uint8_t>& flags) const;
};

}  // namespace lq::ui
