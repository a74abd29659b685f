#include "internal/ui/crisp_tiles.h"

#include <algorithm>

namespace lq::ui {
namespace {

int64_t ceilDiv(int64_t a, int64_t b) { return (a + b - 1) / b; }

// Floor division for tile numbers left of the grid's origin too.
int64_t floorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -ceilDiv(-a, b); }

void resizeFlags(std::vector<uint8_t>& flags, size_t n) {
  if (flags.capacity() < n) flags = std::vector<uint8_t>();
  flags.assign(n, 0);
}

}  // namespace

void crispTileGrid::reset(const Rect& layerBounds) {
  if (layerBounds.Empty()) {
    columns = rows = 0;
    bounds = {};
    active.clear();
    fresh.clear();
    return;
  }
  columns = ceilDiv(layerBounds.Dx(), kCrispTileSize);
  rows = ceilDiv(layerBounds.Dy(), kCrispTileSize);
  resizeFlags(active, static_cast<size_t>(columns * rows));
  resizeFlags(fresh, static_cast<size_t>(columns * rows));
  bounds = layerBounds;
}

bool crispTileGrid::activate(Rect r) {
  if (columns == 0 || rows == 0) return false;
  r = r.Intersect(bounds);
  if (r.Empty()) return false;
  const int64_t c0 = floorDiv(r.Min.X - bounds.Min.X, kCrispTileSize);
  const int64_t r0 = floorDiv(r.Min.Y - bounds.Min.Y, kCrispTileSize);
  const int64_t c1 = floorDiv(r.Max.X - bounds.Min.X - 1, kCrispTileSize);
  const int64_t r1 = floorDiv(r.Max.Y - bounds.Min.Y - 1, kCrispTileSize);
  for (int64_t row = r0; row <= r1; ++row) {
    for (int64_t col = c0; col <= c1; ++col) {
      const size_t i = static_cast<size_t>(row * columns + col);
      if (!active[i]) active[i] = fresh[i] = 1;
    }
  }
  return true;
}

void crispTileGrid::appendRegions(std::vector<Rect>& list, const std::vector<uint8_t>& flags) const {
  list.clear();
  for (int64_t row = 0; row < rows; ++row) {
    for (int64_t col = 0; col < columns;) {
      if (!flags[static_cast<size_t>(row * columns + col)]) {
        ++col;
        continue;
      }
      const int64_t c0 = col;
      while (col < columns && flags[static_cast<size_t>(row * columns + col)]) ++col;
      const Rect run{{bounds.Min.X + kCrispTileSize * c0, bounds.Min.Y + kCrispTileSize * row},
                     {std::min(bounds.Min.X + kCrispTileSize * col, bounds.Max.X),
                      std::min(bounds.Min.Y + kCrispTileSize * (row + 1), bounds.Max.Y)}};
      auto above = std::find_if(list.rbegin(), list.rend(), [&](const Rect& r) {
        return r.Max.Y == run.Min.Y && r.Min.X == run.Min.X && r.Max.X == run.Max.X;
      });
      if (above != list.rend()) {
        above->Max.Y = run.Max.Y;
      } else {
        list.push_back(run);
      }
    }
  }
}

void crispTileGrid::clearFlags(std::vector<uint8_t>& flags) const { std::fill(flags.begin(), flags.end(), 0); }

}  // namespace lq::ui
