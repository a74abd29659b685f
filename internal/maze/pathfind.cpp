#include "internal/maze/pathfind.h"

namespace lq::maze {

FlowField ComputeFlowField(const MazeGrid& grid, std::span<const GridCell> cores) {
  FlowField field;
  ComputeFlowFieldInto(grid, cores, field);
  return field;
}

void ComputeFlowFieldInto(const MazeGrid& grid, std::span<const GridCell> cores, FlowField& field) {
  auto n = static_cast<std::size_t>(grid.Cols * grid.Rows);
  field.Steps.assign(n, -1);
  field.Distances.assign(n, -1);
  std::vector<std::int64_t>& queue = field.queue;
  queue.clear();
  // Cores listed twice are queued twice; every cell is queued at most once
  // more, so this room is never outgrown.
  queue.reserve(n + cores.size());
  for (GridCell core : cores) {
    if (!grid.InBounds(core.Col, core.Row)) continue;  // no map has one; never write outside
    std::int64_t index = grid.Index(core.Col, core.Row);
    field.Distances[static_cast<std::size_t>(index)] = 0;
    queue.push_back(index);
  }
  for (std::size_t front = 0; front < queue.size(); ++front) {
    std::int64_t index = queue[front];
    std::int64_t col = index % grid.Cols;
    std::int64_t row = index / grid.Cols;
    std::int64_t d = field.Distances[static_cast<std::size_t>(index)] + 1;
    for (GridCell next :
         {GridCell{col - 1, row}, GridCell{col + 1, row}, GridCell{col, row - 1}, GridCell{col, row + 1}}) {
      if (!grid.IsPassable(next.Col, next.Row)) continue;  // also false outside the grid
      auto at = static_cast<std::size_t>(grid.Index(next.Col, next.Row));
      if (field.Distances[at] != -1) continue;
      field.Distances[at] = d;
      field.Steps[at] = index;
      queue.push_back(static_cast<std::int64_t>(at));
    }
  }
}

Path BuildPath(const MazeGrid& grid, std::span<const std::int64_t> steps, std::int64_t col, std::int64_t row) {
  if (!grid.InBounds(col, row)) return {};
  std::int64_t index = grid.Index(col, row);
  if (steps[static_cast<std::size_t>(index)] == -1 && grid.Get(col, row) != CellCore) return {};
  Path path;
  while (true) {
    std::int64_t c = index % grid.Cols;
    std::int64_t r = index / grid.Cols;
    path.push_back(grid.CellCenter(c, r));
    if (grid.Get(c, r) == CellCore) return path;
    index = steps[static_cast<std::size_t>(index)];
    if (index == -1) return {};
  }
}

std::vector<Path> BuildSpawnPaths(const MazeGrid& grid, std::span<const std::int64_t> steps,
                                  std::span<const GridCell> spawns) {
  std::vector<Path> paths;
  for (GridCell spawn : spawns) {
    Path path = BuildPath(grid, steps, spawn.Col, spawn.Row);
    if (!path.empty()) paths.push_back(std::move(path));
  }
  return paths;
}

bool ValidatePlacement(MazeGrid& grid, std::span<const GridCell> spawns, std::span<const GridCell> cores,
                       std::int64_t col, std::int64_t row) {
  FlowField scratch;
  return ValidatePlacement(grid, spawns, cores, col, row, scratch);
}

bool ValidatePlacement(MazeGrid& grid, std::span<const GridCell> spawns, std::span<const GridCell> cores,
                       std::int64_t col, std::int64_t row, FlowField& scratch) {
  // The cell gets its kind back on every way out, so the grid never stays changed.
  struct Restore {
    MazeGrid& grid;
    std::int64_t col, row;
    CellType kind;
    ~Restore() { grid.SetCell(col, row, kind); }
  } restore{grid, col, row, grid.Get(col, row)};
  grid.SetCell(col, row, CellTower);
  ComputeFlowFieldInto(grid, cores, scratch);
  for (GridCell spawn : spawns) {
    if (!grid.InBounds(spawn.Col, spawn.Row)) return false;
    if (scratch.Distances[static_cast<std::size_t>(grid.Index(spawn.Col, spawn.Row))] == -1) {
      return false;
    }
  }
  return true;
}

}  // namespace lq::maze
