#include "internal/maze/maps.h"

#include <gtest/gtest.h>

#include <charconv>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "internal/maze/authored_water_test_table.h"
#include "internal/maze/grid.h"
#include "internal/maze/pathfind.h"

namespace lq::maze {
namespace {

// Reads "cA-B rC-D" or "cA rC" (either side may be a single number).
CellBlock parseBlock(std::string_view text) {
  auto range = [](std::string_view part, std::int64_t& from, std::int64_t& to) {
    part.remove_prefix(1);
    std::size_t dash = part.find('-');
    std::string_view first = part.substr(0, dash);
    std::from_chars(first.data(), first.data() + first.size(), from);
    to = from;
    if (dash != std::string_view::npos) {
      std::string_view second = part.substr(dash + 1);
      std::from_chars(second.data(), second.data() + second.size(), to);
    }
  };
  std::size_t space = text.find(' ');
  CellBlock block;
  range(text.substr(0, space), block.ColFrom, block.ColTo);
  range(text.substr(space + 1), block.RowFrom, block.RowTo);
  return block;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  for (std::size_t at = 0;;) {
    std::size_t next = s.find(sep, at);
    parts.push_back(trim(s.substr(at, next - at)));
    if (next == std::string_view::npos) return parts;
    at = next + 1;
  }
}

// Expands a water list written in the map notation, entry by entry.
std::vector<GridCell> expand(std::string_view list) {
  std::vector<GridCell> cells;
  for (std::string_view piece : split(list, ';')) {
    std::size_t except = piece.find(" except ");
    CellBlock block = parseBlock(piece.substr(0, except));
    std::vector<CellBlock> removed;
    if (except != std::string_view::npos) {
      for (std::string_view cut : split(piece.substr(except + 8), ',')) removed.push_back(parseBlock(cut));
    }
    for (GridCell c : waterRect(block)) {
      bool cutOut = false;
      for (const CellBlock& r : removed) cutOut = cutOut || r.contains(c);
      if (!cutOut) cells.push_back(c);
    }
  }
  return cells;
}

std::size_t distinct(const std::vector<GridCell>& cells) {
  std::set<std::pair<std::int64_t, std::int64_t>> seen;
  for (GridCell c : cells) seen.insert({c.Col, c.Row});
  return seen.size();
}

TEST(MazeMaps, TheRegistryHoldsThirtyMapsInOrder) {
  EXPECT_EQ(TotalMazeMaps(), 30);
  for (std::int64_t id : {-1, 0, 31}) EXPECT_EQ(GetMazeMap(id), nullptr) << id;
  ASSERT_NE(GetMazeMap(1), nullptr);
  EXPECT_EQ(GetMazeMap(1)->Name, "Training Grid");
  EXPECT_EQ(GetMazeMap(30)->Name, "Omega Protocol");
  for (std::int64_t id = 1; id <= 30; ++id) {
    EXPECT_EQ(GetMazeMap(id)->ID, id);
    EXPECT_EQ(GetMazeMap(id), GetMazeMap(id)) << "readers share one record";
  }
}

TEST(MazeMaps, EveryMapsWaterMatchesItsAuthoredListEntryByEntry) {
  for (const AuthoredWater& authored : kAuthoredWater) {
    const MazeMapDef& map = *GetMazeMap(authored.id);
    SCOPED_TRACE(map.Name);
    EXPECT_EQ(map.Water, expand(authored.list));
    EXPECT_EQ(map.Water.size(), authored.entries);
    EXPECT_EQ(distinct(map.Water), authored.distinct);
  }
}

TEST(MazeMaps, RecordsHoldTheirTablesFacts) {
  struct Facts {
    std::int64_t id;
    std::size_t spawns, cores;
    std::int64_t currency, lives, waves;
    double difficulty;
  };
  const Facts facts[] = {
      {1, 1, 1, 400, 20, 10, 0.8},  {4, 2, 1, 500, 20, 15, 1.1},  {7, 4, 1, 550, 25, 18, 1.2},
      {12, 2, 3, 550, 18, 22, 1.6}, {16, 1, 4, 600, 16, 28, 2.0}, {24, 4, 1, 750, 12, 36, 3.3},
      {28, 4, 4, 850, 10, 42, 4.2}, {30, 6, 4, 1000, 8, 50, 5.0},
  };
  for (const Facts& f : facts) {
    const MazeMapDef& map = *GetMazeMap(f.id);
    SCOPED_TRACE(map.Name);
    EXPECT_EQ(map.Spawns.size(), f.spawns);
    EXPECT_EQ(map.Cores.size(), f.cores);
    EXPECT_EQ(map.Currency, f.currency);
    EXPECT_EQ(map.Lives, f.lives);
    EXPECT_EQ(map.Waves, f.waves);
    EXPECT_EQ(map.Difficulty, f.difficulty);
  }
  EXPECT_EQ(GetMazeMap(30)->Spawns.back(), (GridCell{39, 22}));
  EXPECT_EQ(GetMazeMap(12)->Cores[1], (GridCell{20, 23}));
}

TEST(MazeMaps, EveryCellLiesInsideAndOnlyMap24PutsACoreOnWater) {
  for (std::int64_t id = 1; id <= 30; ++id) {
    const MazeMapDef& map = *GetMazeMap(id);
    SCOPED_TRACE(map.Name);
    EXPECT_EQ(map.Cols, 40);
    EXPECT_EQ(map.Rows, 24);
    EXPECT_EQ(map.CellSize, 40);
    std::set<std::pair<std::int64_t, std::int64_t>> water;
    for (GridCell c : map.Water) {
      EXPECT_TRUE(c.Col >= 0 && c.Col < 40 && c.Row >= 0 && c.Row < 24);
      water.insert({c.Col, c.Row});
    }
    for (GridCell s : map.Spawns) EXPECT_FALSE(water.contains({s.Col, s.Row}));
    for (GridCell c : map.Cores) {
      EXPECT_EQ(water.contains({c.Col, c.Row}), (id == 24 && c == GridCell{20, 12}));
    }
  }
  EXPECT_EQ(NewMazeGrid(*GetMazeMap(24), 0, 0).Get(20, 12), CellCore);
}

TEST(MazeMaps, BuildersMakeEqualSeparateRecords) {
  MazeMapDef a = mazeMap13();
  MazeMapDef b = mazeMap13();
  EXPECT_EQ(a, b);
  EXPECT_EQ(a, *GetMazeMap(13));
  EXPECT_NE(a.Water.data(), b.Water.data());
}

TEST(MazeMaps, ShapesYieldTheirCellsInOrder) {
  EXPECT_EQ(waterLine({3, 5, 7, 7}), (std::vector<GridCell>{{3, 7}, {4, 7}, {5, 7}}));
  EXPECT_EQ(waterLine({2, 2, 0, 2}), (std::vector<GridCell>{{2, 0}, {2, 1}, {2, 2}}));
  EXPECT_EQ(waterRect({1, 2, 5, 6}), (std::vector<GridCell>{{1, 5}, {2, 5}, {1, 6}, {2, 6}}));
}

TEST(MazeMaps, OpenCellsThatTheLayoutsPromise) {
  auto grid = [](std::int64_t id) { return NewMazeGrid(*GetMazeMap(id), 0, 0); };
  MazeGrid map2 = grid(2);
  EXPECT_EQ(std::count(map2.Cells.begin(), map2.Cells.end(), CellEmpty) + 2, 296)
      << "296 free cells, the spawn and the core among them";
  MazeGrid map14 = grid(14);
  for (std::int64_t col = 0; col < 40; ++col) {
    EXPECT_TRUE(map14.IsPassable(col, 11));
    EXPECT_TRUE(map14.IsPassable(col, 12));
  }
  MazeGrid map13 = grid(13);
  EXPECT_EQ(map13.Get(16, 13), CellEmpty);
  EXPECT_EQ(map13.Get(23, 13), CellEmpty);
  EXPECT_EQ(map13.Get(16, 10), CellWater);
  MazeGrid map8 = grid(8);
  EXPECT_EQ(map8.Get(35, 2), CellEmpty);
  EXPECT_EQ(map8.Get(8, 6), CellEmpty);
  MazeGrid map7 = grid(7);
  for (std::int64_t row = 10; row <= 14; ++row) EXPECT_TRUE(map7.IsPassable(20, row));
  MazeGrid map30 = grid(30);
  EXPECT_EQ(map30.Get(20, 8), CellWater);
  EXPECT_EQ(map30.Get(20, 4), CellEmpty);
  MazeGrid map27 = grid(27);
  for (std::int64_t col : {0, 3, 33, 39}) EXPECT_EQ(map27.Get(col, 3), CellEmpty) << col;
  for (std::int64_t col : {4, 32}) EXPECT_EQ(map27.Get(col, 3), CellWater) << col;
}

TEST(MazeMaps, Map12HidesEightCellsNoRouteReaches) {
  const MazeMapDef& map = *GetMazeMap(12);
  MazeGrid grid = NewMazeGrid(map, 0, 0);
  FlowField field = ComputeFlowField(grid, map.Cores);
  for (GridCell c : {GridCell{19, 11}, GridCell{20, 11}, GridCell{21, 11}, GridCell{19, 12}, GridCell{20, 12},
                     GridCell{21, 12}, GridCell{19, 13}, GridCell{20, 13}}) {
    EXPECT_EQ(grid.Get(c.Col, c.Row), CellEmpty);
    EXPECT_EQ(field.Distances[static_cast<std::size_t>(grid.Index(c.Col, c.Row))], -1);
    EXPECT_TRUE(ValidatePlacement(grid, map.Spawns, map.Cores, c.Col, c.Row)) << "blocks nobody";
  }
}

}  // namespace
}  // namespace lq::maze
