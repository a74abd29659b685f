// What the map builders share: appending shapes to a water list, cutting the
// map's gaps out of it, and the record's fixed size.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "internal/maze/maps.h"

namespace lq::maze {

// Every authored map is 40 x 24 cells of 40 world units.
inline constexpr std::int64_t kAuthoredCols = 40;
inline constexpr std::int64_t kAuthoredRows = 24;
inline constexpr double kAuthoredCellSize = 40;

// Builds one water list in authoring order.
class WaterList {
 public:
  WaterList& line(CellBlock run);
  WaterList& rect(CellBlock rect);
  WaterList& cell(GridCell c);
  // A box's border as four runs: top, bottom, left, right (corners twice).
  WaterList& outline(CellBlock box);
  // Drops every entry so far that lies in one of the gaps, whichever piece it
  // came from; the rest keep their order. Pieces added later are not cut.
  WaterList& cut(std::initializer_list<CellBlock> gaps);
  // Drops every entry so far outside the authored grid.
  WaterList& keepInsideGrid();
  std::vector<GridCell> take() { return std::move(cells_); }

 private:
  std::vector<GridCell> cells_;
};

struct MapFacts {
  std::int64_t id;
  std::string_view name;
  std::string_view description;
  std::initializer_list<GridCell> spawns;
  std::initializer_list<GridCell> cores;
  std::int64_t currency;
  std::int64_t lives;
  std::int64_t waves;
  double difficulty;
};

MazeMapDef authoredMap(const MapFacts& facts, WaterList water);

}  // namespace lq::maze
