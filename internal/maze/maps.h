// The thirty authored maze maps: their records, the registry that holds them
// in unlock order, and the two shapes their water is drawn with. The maps are
// plain data, built once and only read afterwards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lq::maze {

// One cell address: column 0 is the left edge, row 0 the top.
struct GridCell {
  std::int64_t Col = 0;
  std::int64_t Row = 0;

  friend bool operator==(const GridCell&, const GridCell&) = default;
};

struct MazeMapDef {
  std::int64_t ID = 0;  // 1 to 30, the map's position in the registry plus one
  std::string Name;
  std::string Description;
  std::int64_t Cols = 0;
  std::int64_t Rows = 0;
  double CellSize = 0;  // world units
  // Authoring order, repeats kept: the grid and the remapping read it as a
  // set, the hub's preview draws one square per entry.
  std::vector<GridCell> Water;
  std::vector<GridCell> Spawns;
  std::vector<GridCell> Cores;
  std::int64_t Currency = 0;
  std::int64_t Lives = 0;
  std::int64_t Waves = 0;  // waves of a campaign maze stage on this map
  double Difficulty = 0;

  friend bool operator==(const MazeMapDef&, const MazeMapDef&) = default;
};

// The map with that number, or null outside 1 to TotalMazeMaps(). The
// registry is built on the first call of either accessor, on any thread, and
// only read afterwards.
const MazeMapDef* GetMazeMap(std::int64_t id);
std::int64_t TotalMazeMaps();

// A block of cells cA-B rC-D: columns A to B and rows C to D, bounds included.
struct CellBlock {
  std::int64_t ColFrom = 0;
  std::int64_t ColTo = 0;
  std::int64_t RowFrom = 0;
  std::int64_t RowTo = 0;

  bool contains(GridCell c) const { return c.Col >= ColFrom && c.Col <= ColTo && c.Row >= RowFrom && c.Row <= RowTo; }
};

// A straight run one cell wide or high, left to right or top to bottom.
std::vector<GridCell> waterLine(CellBlock run);
// Every cell of a rectangle, row by row from the top, each row from the left.
std::vector<GridCell> waterRect(CellBlock rect);

// The map builders; the registry calls each once, in order.
MazeMapDef mazeMap1();
MazeMapDef mazeMap2();
MazeMapDef mazeMap3();
MazeMapDef mazeMap4();
MazeMapDef mazeMap5();
MazeMapDef mazeMap6();
MazeMapDef mazeMap7();
MazeMapDef mazeMap8();
MazeMapDef mazeMap9();
MazeMapDef mazeMap10();
MazeMapDef mazeMap11();
MazeMapDef mazeMap12();
MazeMapDef mazeMap13();
MazeMapDef mazeMap14();
MazeMapDef mazeMap15();
MazeMapDef mazeMap16();
MazeMapDef mazeMap17();
MazeMapDef mazeMap18();
MazeMapDef mazeMap19();
MazeMapDef mazeMap20();
MazeMapDef mazeMap21();
MazeMapDef mazeMap22();
MazeMapDef mazeMap23();
MazeMapDef mazeMap24();
MazeMapDef mazeMap25();
MazeMapDef mazeMap26();
MazeMapDef mazeMap27();
MazeMapDef mazeMap28();
MazeMapDef mazeMap29();
MazeMapDef mazeMap30();

}  // namespace lq::maze
