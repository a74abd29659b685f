// Routes through a maze: how far every cell is from the nearest core and which
// neighbour is the next step, the spawns' paths in world space, and whether a
// tower may stand on a cell without cutting a spawn off from every core.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "internal/geom/geom.h"
#include "internal/maze/grid.h"

namespace lq::maze {

// Per cell, in cell-index order: the index of the neighbour one step nearer a
// core (-1 on cores and where no core is reachable), and the number of steps
// to the nearest core (0 on cores, -1 where none is reachable).
struct FlowField {
  std::vector<std::int64_t> Steps;
  std::vector<std::int64_t> Distances;
  std::vector<std::int64_t> queue;  // the search's scratch, kept for reuse
};

using Path = std::vector<geom::Vec2>;

// Breadth-first from all cores at once, cores queued in list order and
// neighbours visited left, right, up, down: the same paths on every machine.
FlowField ComputeFlowField(const MazeGrid& grid, std::span<const GridCell> cores);
// The same into a field whose storage is reused: no allocation once it has
// held a field of this grid's size.
void ComputeFlowFieldInto(const MazeGrid& grid, std::span<const GridCell> cores, FlowField& field);

// Cell centres from the cell to a core, both included; empty when the cell
// has no way to a core (never a partial path).
Path BuildPath(const MazeGrid& grid, std::span<const std::int64_t> steps, std::int64_t col, std::int64_t row);
// One path per spawn that reaches a core, in spawn order: the i-th path need
// not belong to the i-th spawn when a spawn is cut off.
std::vector<Path> BuildSpawnPaths(const MazeGrid& grid, std::span<const std::int64_t> steps,
                                  std::span<const GridCell> spawns);

// Whether a tower on (col, row) leaves every spawn a way to a core. The grid
// is exactly as before when it returns. A spawn outside the grid reaches
// nothing; a core outside it is no destination. The second form searches in `scratch`.
bool ValidatePlacement(MazeGrid& grid, std::span<const GridCell> spawns, std::span<const GridCell> cores,
                       std::int64_t col, std::int64_t row);
bool ValidatePlacement(MazeGrid& grid, std::span<const GridCell> spawns, std::span<const GridCell> cores,
                       std::int64_t col, std::int64_t row, FlowField& scratch);

}  // namespace lq::maze
