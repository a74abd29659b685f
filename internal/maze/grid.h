// The cell grid of a maze encounter: open floor, water, placed towers, spawns
// and cores, and the conversion between cells and world positions.
#pragma once

#include <cstdint>
#include <vector>

#include "internal/geom/geom.h"
#include "internal/maze/maps.h"

namespace lq::maze {

enum class CellType : std::uint8_t {
  CellEmpty = 0,  // open floor; the only kind a tower may be placed on
  CellWater = 1,  // also what the grid reports outside itself
  CellTower = 2,
  CellSpawn = 3,
  CellCore = 4,
};
using enum CellType;

class MazeGrid {
 public:
  std::int64_t Cols = 0;
  std::int64_t Rows = 0;
  double CellSize = 0;
  double OriginX = 0;  // world position of cell (0, 0)'s top-left corner
  double OriginY = 0;
  std::vector<CellType> Cells;  // row-major: (col, row) is row * Cols + col

  bool InBounds(std::int64_t col, std::int64_t row) const { return col >= 0 && col < Cols && row >= 0 && row < Rows; }
  std::int64_t Index(std::int64_t col, std::int64_t row) const { return row * Cols + col; }

  // The centre of a cell, inside the grid or not.
  geom::Vec2 CellCenter(std::int64_t col, std::int64_t row) const;
  // The cell under a world position; positions beyond an edge map to the
  // nearest column or row of the grid.
  GridCell WorldToCell(double x, double y) const;

  CellType Get(std::int64_t col, std::int64_t row) const;
  bool IsPassable(std::int64_t col, std::int64_t row) const;
  // Cells outside the grid are left alone.
  void SetCell(std::int64_t col, std::int64_t row, CellType kind);
  // The neighbours inside the grid: left, right, up, down.
  std::vector<GridCell> Neighbors4(std::int64_t col, std::int64_t row) const;
  std::vector<CellType> Clone() const { return Cells; }
  // Copies back as many kinds as the shorter of the two holds.
  void RestoreCells(const std::vector<CellType>& saved);
};

inline bool isPassableKind(CellType kind) { return kind == CellEmpty || kind == CellSpawn || kind == CellCore; }

// All cells empty, then the map's water, spawns and cores in that order (a
// cell listed twice ends as the later kind); cells outside are skipped.
MazeGrid NewMazeGrid(const MazeMapDef& map, double originX, double originY);

}  // namespace lq::maze
