#include "internal/maze/remap.h"

#include <algorithm>
#include <cmath>

#include "internal/maze/pathfind.h"

namespace lq::maze {
namespace {

// The nearest cell of the new size, halves away from zero, kept inside.
std::int64_t moveAxis(std::int64_t at, std::int64_t newCount, std::int64_t oldCount) {
  double scaled = (static_cast<double>(at) * static_cast<double>(newCount)) / static_cast<double>(oldCount);
  return std::clamp<std::int64_t>(static_cast<std::int64_t>(std::round(scaled)), 0, newCount - 1);
}

// The cells reachable from the spawns over passable cells; cores play no part.
std::vector<bool> floodFromSpawns(const MazeGrid& grid, std::span<const GridCell> spawns) {
  std::vector<bool> marked(grid.Cells.size(), false);
  std::vector<std::int64_t> queue;
  queue.reserve(grid.Cells.size());
  for (GridCell spawn : spawns) {
    if (!grid.InBounds(spawn.Col, spawn.Row) || !grid.IsPassable(spawn.Col, spawn.Row)) continue;
    auto index = static_cast<std::size_t>(grid.Index(spawn.Col, spawn.Row));
    if (marked[index]) continue;
    marked[index] = true;
    queue.push_back(static_cast<std::int64_t>(index));
  }
  for (std::size_t front = 0; front < queue.size(); ++front) {
    std::int64_t col = queue[front] % grid.Cols;
    std::int64_t row = queue[front] / grid.Cols;
    for (GridCell next :
         {GridCell{col - 1, row}, GridCell{col + 1, row}, GridCell{col, row - 1}, GridCell{col, row + 1}}) {
      if (!grid.IsPassable(next.Col, next.Row)) continue;
      auto index = static_cast<std::size_t>(grid.Index(next.Col, next.Row));
      if (marked[index]) continue;
      marked[index] = true;
      queue.push_back(static_cast<std::int64_t>(index));
    }
  }
  return marked;
}

std::int64_t markedNeighbours(const MazeGrid& grid, const std::vector<bool>& marked, GridCell c) {
  std::int64_t score = 0;
  for (GridCell n : {GridCell{c.Col - 1, c.Row}, GridCell{c.Col + 1, c.Row}, GridCell{c.Col, c.Row - 1},
                     GridCell{c.Col, c.Row + 1}}) {
    if (grid.InBounds(n.Col, n.Row) && marked[static_cast<std::size_t>(grid.Index(n.Col, n.Row))]) {
      ++score;
    }
  }
  return score;
}

}  // namespace

bool allSpawnsReachable(const MazeGrid& grid, std::span<const GridCell> spawns, std::span<const GridCell> cores) {
  FlowField field = ComputeFlowField(grid, cores);
  return std::ranges::all_of(spawns, [&](GridCell spawn) {
    std::int64_t index = grid.Index(spawn.Col, spawn.Row);
    return index >= 0 && index < static_cast<std::int64_t>(field.Distances.size()) &&
           field.Distances[static_cast<std::size_t>(index)] >= 0;
  });
}

std::vector<GridCell> pruneWaterForPathing(MazeGrid& grid, std::vector<GridCell> water,
                                           std::span<const GridCell> spawns, std::span<const GridCell> cores) {
  const std::size_t rounds = water.size();
  for (std::size_t round = 0; round < rounds; ++round) {
    if (allSpawnsReachable(grid, spawns, cores) || water.empty()) return water;
    std::vector<bool> marked = floodFromSpawns(grid, spawns);
    std::size_t best = 0;
    std::int64_t bestScore = -1;
    for (std::size_t i = 0; i < water.size(); ++i) {
      std::int64_t score = markedNeighbours(grid, marked, water[i]);
      if (score > bestScore) {
        bestScore = score;
        best = i;
      }
    }
    grid.SetCell(water[best].Col, water[best].Row, CellEmpty);
    water[best] = water.back();
    water.pop_back();
  }
  return water;
}

MazeMapDef RemapMazeMap(const MazeMapDef& map, std::int64_t cols, std::int64_t rows, double cellSize) {
  auto move = [&](GridCell c) { return GridCell{moveAxis(c.Col, cols, map.Cols), moveAxis(c.Row, rows, map.Rows)}; };
  MazeMapDef out{.ID = map.ID,
                 .Name = map.Name,
                 .Description = map.Description,
                 .Cols = cols,
                 .Rows = rows,
                 .CellSize = cellSize,
                 .Currency = map.Currency,
                 .Lives = map.Lives,
                 .Waves = map.Waves,
                 .Difficulty = map.Difficulty};
  out.Spawns.reserve(map.Spawns.size());
  for (GridCell c : map.Spawns) out.Spawns.push_back(move(c));
  out.Cores.reserve(map.Cores.size());
  for (GridCell c : map.Cores) out.Cores.push_back(move(c));

  // Reserved cells (spawns and cores) and water already taken, by cell index.
  std::vector<bool> taken(static_cast<std::size_t>(cols * rows), false);
  for (const std::vector<GridCell>* list : {&out.Spawns, &out.Cores}) {
    for (GridCell c : *list) taken[static_cast<std::size_t>(c.Row * cols + c.Col)] = true;
  }
  for (GridCell c : map.Water) {
    GridCell moved = move(c);
    auto index = static_cast<std::size_t>(moved.Row * cols + moved.Col);
    if (taken[index]) continue;
    taken[index] = true;
    out.Water.push_back(moved);
  }

  MazeGrid grid = NewMazeGrid(out, 0, 0);
  if (!allSpawnsReachable(grid, out.Spawns, out.Cores)) {
    out.Water = pruneWaterForPathing(grid, std::move(out.Water), out.Spawns, out.Cores);
  }
  return out;
}

}  // namespace lq::maze
