#include "internal/maze/remap.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace lq::maze {
namespace {

using CellSet = std::set<std::pair<std::int64_t, std::int64_t>>;

CellSet asSet(const std::vector<GridCell>& cells) {
  CellSet out;
  for (GridCell c : cells) out.insert({c.Col, c.Row});
  return out;
}

MazeMapDef smallMap(std::int64_t cols, std::int64_t rows, std::vector<GridCell> spawns, std::vector<GridCell> cores,
                    std::vector<GridCell> water) {
  MazeMapDef map;
  map.ID = 99;
  map.Name = "test";
  map.Cols = cols;
  map.Rows = rows;
  map.CellSize = 40;
  map.Spawns = std::move(spawns);
  map.Cores = std::move(cores);
  map.Water = std::move(water);
  map.Waves = 7;
  map.Difficulty = 1.25;
  return map;
}

TEST(MazeRemap, EveryMapRemappedToItsOwnSizeKeepsItsCells) {
  for (std::int64_t id = 1; id <= TotalMazeMaps(); ++id) {
    const MazeMapDef& map = *GetMazeMap(id);
    MazeMapDef same = RemapMazeMap(map, map.Cols, map.Rows, map.CellSize);
    SCOPED_TRACE(map.Name);
    EXPECT_EQ(same.Spawns, map.Spawns);
    EXPECT_EQ(same.Cores, map.Cores);
    CellSet expected = asSet(map.Water);
    for (GridCell c : map.Spawns) expected.erase({c.Col, c.Row});
    for (GridCell c : map.Cores) expected.erase({c.Col, c.Row});
    EXPECT_EQ(asSet(same.Water), expected);
    EXPECT_EQ(same.Water.size(), expected.size()) << "repeats collapse";
    EXPECT_EQ(same.Name, map.Name);
    EXPECT_EQ(same.Waves, map.Waves);
    EXPECT_EQ(same.Difficulty, map.Difficulty);
  }
  const MazeMapDef& starburst = *GetMazeMap(24);
  EXPECT_EQ(RemapMazeMap(starburst, 40, 24, 40).Water.size(), starburst.Water.size() - 1)
      << "only the core's water cell goes";
}

TEST(MazeRemap, CellsMoveToTheNearestProportionalCell) {
  MazeMapDef wide = smallMap(20, 10, {{3, 0}}, {{19, 9}}, {});
  MazeMapDef out = RemapMazeMap(wide, 30, 10, 48);
  EXPECT_EQ(out.Spawns[0], (GridCell{5, 0})) << "4.5 rounds away from zero";
  EXPECT_EQ(out.Cores[0], (GridCell{29, 9})) << "28.5 rounds to 29";
  EXPECT_EQ(out.CellSize, 48);
  EXPECT_EQ(out.Cols, 30);

  MazeMapDef phone = smallMap(24, 12, {{0, 0}}, {{23, 11}}, {});
  EXPECT_EQ(RemapMazeMap(phone, 8, 6, 48).Cores[0], (GridCell{7, 5})) << "7.67 is kept inside";
}

TEST(MazeRemap, WaterGivesWayToSpawnsAndCollapses) {
  // 4 x 4 to 2 x 2: (2, 0), (3, 0) and (2, 1) land on (1, 0); (0, 2) lands on the spawn.
  MazeMapDef map = smallMap(4, 4, {{0, 3}}, {{3, 3}}, {{2, 0}, {3, 0}, {2, 1}, {0, 2}});
  MazeMapDef out = RemapMazeMap(map, 2, 2, 40);
  EXPECT_EQ(out.Spawns[0], (GridCell{0, 1}));
  EXPECT_EQ(out.Water, (std::vector<GridCell>{{1, 0}}));
}

TEST(MazeRemap, PruningOpensTheCellBorderingTheSpawnsRegionMost) {
  // The spawn's region is columns 0-1 less (1, 0); the water wall at column 2
  // and the cell (1, 0) cut it off from the core.
  const std::vector<GridCell> water = {{2, 0}, {2, 2}, {2, 1}, {1, 0}};
  MazeMapDef map = smallMap(5, 3, {{0, 1}}, {{4, 1}}, water);
  MazeGrid grid = NewMazeGrid(map, 0, 0);
  EXPECT_FALSE(allSpawnsReachable(grid, map.Spawns, map.Cores));
  // (1, 0) borders the region on two sides and goes first; then (2, 0), (2, 2)
  // and (2, 1) tie and the earliest listed goes, which opens the way.
  std::vector<GridCell> left = pruneWaterForPathing(grid, water, map.Spawns, map.Cores);
  EXPECT_EQ(left, (std::vector<GridCell>{{2, 1}, {2, 2}}));
  EXPECT_EQ(grid.Get(1, 0), CellEmpty);
  EXPECT_EQ(grid.Get(2, 0), CellEmpty);
  EXPECT_TRUE(allSpawnsReachable(grid, map.Spawns, map.Cores));

  EXPECT_EQ(RemapMazeMap(map, 5, 3, 40).Water, left) << "the remapping prunes the same way";
}

TEST(MazeRemap, ReachabilityEdgeCases) {
  MazeMapDef map = smallMap(3, 1, {}, {}, {});
  MazeGrid grid = NewMazeGrid(map, 0, 0);
  EXPECT_TRUE(allSpawnsReachable(grid, {}, {})) << "no spawns";
  GridCell spawn[] = {{0, 0}};
  GridCell outside[] = {{0, 5}};
  GridCell core[] = {{2, 0}};
  EXPECT_TRUE(allSpawnsReachable(grid, spawn, core));
  EXPECT_FALSE(allSpawnsReachable(grid, outside, core));
  // No cores at all: every water cell is removed in vain.
  MazeMapDef coreless = smallMap(3, 1, {{0, 0}}, {}, {{1, 0}, {2, 0}});
  EXPECT_TRUE(RemapMazeMap(coreless, 3, 1, 40).Water.empty());
}

}  // namespace
}  // namespace lq::maze
