// Rescaling an authored maze map to a grid of another size, for play areas
// whose shape differs from the one the map was drawn for.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "internal/maze/grid.h"
#include "internal/maze/maps.h"

namespace lq::maze {

// A new map of cols x rows cells of cellSize: spawns, cores and water move to
// the proportionally equivalent cells; water on a spawn or core is dropped and
// repeats collapse; when the water then cuts a spawn off from every core,
// water is removed one cell at a time until every spawn reaches a core. The
// water keeps the order in which its cells are first produced from the
// authored list, so the removal, and the map, are the same on every run.
// The authored map needs at least one column and row; cols and rows must be
// positive.
MazeMapDef RemapMazeMap(const MazeMapDef& map, std::int64_t cols, std::int64_t rows, double cellSize);

// Every spawn lies in the grid and has a way to a core (true with no spawns).
bool allSpawnsReachable(const MazeGrid& grid, std::span<const GridCell> spawns, std::span<const GridCell> cores);

// Removes water, from the list and the grid, until every spawn reaches a core:
// each time the water cell bordering the spawns' region on the most sides
// (the earliest listed on a tie), moving the list's last entry into its place.
std::vector<GridCell> pruneWaterForPathing(MazeGrid& grid, std::vector<GridCell> water,
                                           std::span<const GridCell> spawns, std::span<const GridCell> cores);

}  // namespace lq::maze
