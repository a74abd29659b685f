#include "internal/scenes/gameplay/synergy_cells.h"

#include <algorithm>
#include <cmath>

#include "internal/scenes/gameplay/tower.h"

namespace lq::gameplay {
namespace {

// A coordinate's cell, kept far inside the integer range for any position.
std::int64_t cellOf(double v) {
  const double c = std::floor(v / kSynergyCellSize);
  return static_cast<std::int64_t>(std::clamp(c, -1e15, 1e15));
}

// Canonical coordinates round a little differently from the canonical
// distance the searches compare, so every window reaches a hair further.
constexpr double kWindowSlack = 1e-6;

}  // namespace

void buildSynergyCells(std::span<Tower* const> bucket, double scale, std::vector<synergyCell>& out) {
  out.clear();
  for (std::size_t i = 0; i < bucket.size(); ++i) {
    const Tower* t = bucket[i];
    out.push_back({cellOf(t->Pos.Y / scale), cellOf(t->Pos.X / scale), static_cast<std::uint32_t>(i)});
  }
  std::sort(out.begin(), out.end());
}

void synergyCellsNear(std::span<const synergyCell> cells, double x, double y, double r,
                      std::vector<std::uint32_t>& out) {
  out.clear();
  const double reach = r + kWindowSlack * std::max(1.0, r);
  const std::int64_t top = cellOf(y - reach), bottom = cellOf(y + reach);
  const std::int64_t left = cellOf(x - reach), right = cellOf(x + reach);
  for (std::int64_t row = top; row <= bottom; ++row) {
    auto it = std::lower_bound(cells.begin(), cells.end(), synergyCell{row, left, 0});
    for (; it != cells.end() && it->row == row && it->column <= right; ++it) out.push_back(it->index);
  }
  std::sort(out.begin(), out.end());
}

}  // namespace lq::gameplay
