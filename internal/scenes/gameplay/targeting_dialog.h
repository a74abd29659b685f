// The targeting dialog beside a tower's panel: ten targeting modes, then the
// target filters when the tower can choose between ground and air (or in the
// roguelike, which adds "air only"). The HUD draws it from the same layout.
#pragma once

#include <cstdint>

#include "internal/data/towers.h"

namespace lq::gameplay {

struct targetingDialogLayout {
  double X = 0, Y = 0, W = 0, H = 0;
  std::int64_t filters = 0;  // filter rows; 0 when filters do not apply
  // Rows are RowW wide and RowH high from RowX; mode row k (0 = DEFAULT)
  // and filter row j start at modeRowTop(k) and filterRowTop(j).
  double RowX = 0, RowW = 0, RowH = 0;
  double firstModeTop = 0, firstFilterTop = 0;

  static constexpr std::int64_t kModeRows = 10;
  // Mode rows, plus the filter header and the filters when they apply.
  std::int64_t rows() const { return kModeRows + (filters > 0 ? 1 + filters : 0); }
  double modeRowTop(std::int64_t k) const;
  double filterRowTop(std::int64_t j) const;
};

// The targeting mode of mode row k: DEFAULT first, then FIRST to SHIELDED.
inline data::TargetMode targetingRowMode(std::int64_t k) {
  return static_cast<data::TargetMode>(k - 1);
}

}  // namespace lq::gameplay
