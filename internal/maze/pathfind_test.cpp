#include "internal/maze/pathfind.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/testing/alloc_counter.h"

namespace lq::maze {
namespace {

MazeMapDef openMap(std::int64_t cols, std::int64_t rows, std::vector<GridCell> spawns, std::vector<GridCell> cores,
                   std::vector<GridCell> water = {}) {
  MazeMapDef map;
  map.Cols = cols;
  map.Rows = rows;
  map.CellSize = 10;
  map.Spawns = std::move(spawns);
  map.Cores = std::move(cores);
  map.Water = std::move(water);
  return map;
}

TEST(MazeGrid, CellsAndWorldPositions) {
  MazeMapDef map = openMap(20, 12, {{0, 0}}, {{19, 11}});
  map.CellSize = 48;
  MazeGrid grid = NewMazeGrid(map, 100, 50);
  EXPECT_EQ(grid.CellCenter(0, 0).X, 124);
  EXPECT_EQ(grid.CellCenter(0, 0).Y, 74);
  EXPECT_EQ(grid.WorldToCell(124, 74), (GridCell{0, 0}));
  EXPECT_EQ(grid.WorldToCell(-1000, 5000), (GridCell{0, 11}));
  EXPECT_EQ(grid.WorldToCell(100 - 10, 50), (GridCell{0, 0})) << "toward zero, not floor";
  EXPECT_EQ(grid.WorldToCell(1e9, -1e9), (GridCell{19, 0}));
  for (GridCell outside : {GridCell{-1, 0}, GridCell{20, 0}, GridCell{0, 12}}) {
    EXPECT_EQ(grid.Get(outside.Col, outside.Row), CellWater);
    EXPECT_FALSE(grid.IsPassable(outside.Col, outside.Row));
    std::vector<CellType> before = grid.Cells;
    grid.SetCell(outside.Col, outside.Row, CellTower);
    EXPECT_EQ(grid.Cells, before);
  }
  EXPECT_EQ(grid.Neighbors4(0, 0), (std::vector<GridCell>{{1, 0}, {0, 1}}));
  EXPECT_EQ(grid.Neighbors4(5, 0), (std::vector<GridCell>{{4, 0}, {6, 0}, {5, 1}}));
  EXPECT_EQ(grid.Neighbors4(5, 5), (std::vector<GridCell>{{4, 5}, {6, 5}, {5, 4}, {5, 6}}));
}

TEST(MazeGrid, LaterListsWinAndCellsOutsideAreSkipped) {
  MazeMapDef map = openMap(4, 2, {{1, 0}, {9, 9}}, {{2, 0}}, {{2, 0}, {1, 0}, {3, 1}, {-1, 0}});
  MazeGrid grid = NewMazeGrid(map, 0, 0);
  EXPECT_EQ(grid.Get(2, 0), CellCore);
  EXPECT_EQ(grid.Get(1, 0), CellSpawn);
  EXPECT_EQ(grid.Get(3, 1), CellWater);
  EXPECT_EQ(map.Spawns.size(), 2u) << "the map keeps its list";
  std::vector<CellType> saved = grid.Clone();
  grid.SetCell(0, 0, CellTower);
  grid.SetCell(3, 1, CellEmpty);
  grid.RestoreCells(saved);
  EXPECT_EQ(grid.Cells, saved);
}

TEST(MazeFlowField, DistancesStepsAndTies) {
  MazeGrid line = NewMazeGrid(openMap(5, 1, {{0, 0}}, {{4, 0}}), 0, 0);
  GridCell core[] = {{4, 0}};
  FlowField field = ComputeFlowField(line, core);
  EXPECT_EQ(field.Distances, (std::vector<std::int64_t>{4, 3, 2, 1, 0}));
  EXPECT_EQ(field.Steps, (std::vector<std::int64_t>{1, 2, 3, 4, -1}));
  Path path = BuildPath(line, field.Steps, 0, 0);
  ASSERT_EQ(path.size(), 5u);
  EXPECT_EQ(path.front().X, 5);
  EXPECT_EQ(path.back().X, 45);
  EXPECT_EQ(BuildPath(line, field.Steps, 4, 0).size(), 1u) << "a core is its own path";
  EXPECT_TRUE(BuildPath(line, field.Steps, 5, 0).empty());

  GridCell leftFirst[] = {{0, 0}, {4, 0}};
  GridCell rightFirst[] = {{4, 0}, {0, 0}};
  EXPECT_EQ(ComputeFlowField(line, leftFirst).Steps[2], 1);
  EXPECT_EQ(ComputeFlowField(line, rightFirst).Steps[2], 3);
}

TEST(MazeFlowField, AWalledSpawnHasNoPathAndTheOthersKeepTheirOrder) {
  // Spawn (0, 0) is walled in by water; (0, 2) and (2, 2) reach the core.
  MazeMapDef map = openMap(4, 3, {{0, 0}, {0, 2}, {2, 2}}, {{3, 2}}, {{1, 0}, {0, 1}, {1, 1}});
  MazeGrid grid = NewMazeGrid(map, 0, 0);
  FlowField field = ComputeFlowField(grid, map.Cores);
  EXPECT_EQ(field.Distances[0], -1);
  EXPECT_TRUE(BuildPath(grid, field.Steps, 0, 0).empty());
  std::vector<Path> paths = BuildSpawnPaths(grid, field.Steps, map.Spawns);
  ASSERT_EQ(paths.size(), 2u);
  EXPECT_EQ(paths[0].size(), 4u);
  EXPECT_EQ(paths[1].size(), 2u);
}

TEST(MazePlacement, RefusesCuttingTheOnlyCorridorAndLeavesTheGridAsItWas) {
  // A corridor along row 1 of a 5 x 3 grid, water above and below except (2, 0).
  MazeMapDef map =
      openMap(5, 3, {{0, 1}}, {{4, 1}}, {{0, 0}, {1, 0}, {3, 0}, {4, 0}, {0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}});
  MazeGrid grid = NewMazeGrid(map, 0, 0);
  std::vector<CellType> before = grid.Cells;
  EXPECT_FALSE(ValidatePlacement(grid, map.Spawns, map.Cores, 1, 1));
  EXPECT_EQ(grid.Cells, before);
  EXPECT_TRUE(ValidatePlacement(grid, map.Spawns, map.Cores, 2, 0)) << "beside the corridor";
  EXPECT_EQ(grid.Cells, before);
  EXPECT_FALSE(ValidatePlacement(grid, map.Spawns, map.Cores, 0, 1)) << "on the spawn itself";
  EXPECT_EQ(grid.Get(0, 1), CellSpawn);
}

TEST(MazePlacement, RepeatedChecksOnAWarmFieldAllocateNothing) {
  const MazeMapDef& map = *GetMazeMap(10);
  MazeGrid grid = NewMazeGrid(map, 0, 0);
  FlowField scratch;
  ComputeFlowFieldInto(grid, map.Cores, scratch);
  base::testing::AllocationProbe probe;
  for (std::int64_t col = 1; col < 39; ++col) ValidatePlacement(grid, map.Spawns, map.Cores, col, 5, scratch);
  EXPECT_EQ(probe.Count(), 0u);
}

// With no tower placed, each spawn's distance to its nearest core.
TEST(MazeFlowField, SpawnDistancesOfTheAuthoredMaps) {
  struct Case {
    std::int64_t id;
    std::vector<std::int64_t> distances;
  };
  const Case cases[] = {
      {16, {11}},
      {17, {39}},
      {18, {32, 31, 31, 30}},
      {19, {193}},
      {20, {55, 54, 57}},
      {21, {39, 39}},
      {22, {28, 27, 27}},
      {23, {39, 39}},
      {24, {36, 33, 31, 30}},
      {25, {28, 26}},
      {26, {32, 27}},
      {27, {62}},
      {28, {14, 14, 14, 14}},
      {29, {26, 23, 23, 24}},
      {30, {16, 16, 16, 15, 15, 15}},
  };
  for (const Case& c : cases) {
    const MazeMapDef& map = *GetMazeMap(c.id);
    MazeGrid grid = NewMazeGrid(map, 0, 0);
    FlowField field = ComputeFlowField(grid, map.Cores);
    std::vector<std::int64_t> got;
    for (GridCell s : map.Spawns) got.push_back(field.Distances[static_cast<std::size_t>(grid.Index(s.Col, s.Row))]);
    EXPECT_EQ(got, c.distances) << map.Name;
  }
}

TEST(MazeFlowField, EverySpawnOfEveryMapReachesACore) {
  for (std::int64_t id = 1; id <= TotalMazeMaps(); ++id) {
    const MazeMapDef& map = *GetMazeMap(id);
    MazeGrid grid = NewMazeGrid(map, 0, 0);
    FlowField field = ComputeFlowField(grid, map.Cores);
    std::vector<Path> paths = BuildSpawnPaths(grid, field.Steps, map.Spawns);
    EXPECT_EQ(paths.size(), map.Spawns.size()) << map.Name;
  }
}

}  // namespace
}  // namespace lq::maze
