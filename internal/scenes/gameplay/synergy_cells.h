// The towers of one type bucket by the cell of the canonical layout they
// stand in, so that a search asks only the cells around a tower for the
// partners within a radius, and gets them back in bucket (placement) order.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace lq::gameplay {

struct Tower;

struct synergyCell {
  std::int64_t row = 0, column = 0;
  std::uint32_t index = 0;  // in its bucket
  friend auto operator<=>(const synergyCell&, const synergyCell&) = default;
};

// Canonical units per cell side.
inline constexpr double kSynergyCellSize = 64;

// out = the bucket's towers by cell, sorted by row, column and index;
// positions are divided by scale into canonical units.
void buildSynergyCells(std::span<Tower* const> bucket, double scale, std::vector<synergyCell>& out);

// out = the indices, ascending, of every tower whose cell meets the square
// of half side r around the canonical point (x, y): a superset of the towers
// within r of it. Allocates nothing while out has room for the bucket.
void synergyCellsNear(std::span<const synergyCell> cells, double x, double y, double r,
                      std::vector<std::uint32_t>& out);

}  // namespace lq::gameplay
