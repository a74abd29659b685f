#include "internal/maze/grid.h"

#include <algorithm>

namespace lq::maze {

geom::Vec2 MazeGrid::CellCenter(std::int64_t col, std::int64_t row) const {
  return {(static_cast<double>(col) * CellSize + OriginX) + 0.5 * CellSize,
          (static_cast<double>(row) * CellSize + OriginY) + 0.5 * CellSize};
}

GridCell MazeGrid::WorldToCell(double x, double y) const {
  auto axis = [](double offset, double size, std::int64_t count) {
    auto cell = static_cast<std::int64_t>(offset / size);  // toward zero
    return std::clamp<std::int64_t>(cell, 0, count - 1);
  };
  return {axis(x - OriginX, CellSize, Cols), axis(y - OriginY, CellSize, Rows)};
}

CellType MazeGrid::Get(std::int64_t col, std::int64_t row) const {
  if (!InBounds(col, row)) return CellWater;
  return Cells[static_cast<std::size_t>(Index(col, row))];
}

bool MazeGrid::IsPassable(std::int64_t col, std::int64_t row) const { return isPassableKind(Get(col, row)); }

void MazeGrid::SetCell(std::int64_t col, std::int64_t row, CellType kind) {
  if (InBounds(col, row)) Cells[static_cast<std::size_t>(Index(col, row))] = kind;
}

std::vector<GridCell> MazeGrid::Neighbors4(std::int64_t col, std::int64_t row) const {
  std::vector<GridCell> out;
  out.reserve(4);
  for (GridCell n : {GridCell{col - 1, row}, GridCell{col + 1, row}, GridCell{col, row - 1}, GridCell{col, row + 1}}) {
    if (InBounds(n.Col, n.Row)) out.push_back(n);
  }
  return out;
}

void MazeGrid::RestoreCells(const std::vector<CellType>& saved) {
  std::copy_n(saved.begin(), std::min(saved.size(), Cells.size()), Cells.begin());
}

MazeGrid NewMazeGrid(const MazeMapDef& map, double originX, double originY) {
  MazeGrid grid;
  grid.Cols = map.Cols;
  grid.Rows = map.Rows;
  grid.CellSize = map.CellSize;
  grid.OriginX = originX;
  grid.OriginY = originY;
  grid.Cells.assign(static_cast<std::size_t>(map.Cols * map.Rows), CellEmpty);
  for (GridCell c : map.Water) grid.SetCell(c.Col, c.Row, CellWater);
  for (GridCell c : map.Spawns) grid.SetCell(c.Col, c.Row, CellSpawn);
  for (GridCell c : map.Cores) grid.SetCell(c.Col, c.Row, CellCore);
  return grid;
}

}  // namespace lq::maze
