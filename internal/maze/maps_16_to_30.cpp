// Maps 16 to 30, the harder half of the maze catalogue. Blocks read as in the
// map notation: {A, B, C, D} is cA-B rC-D.
#include <array>

#include "internal/maze/map_building.h"

namespace lq::maze {

MazeMapDef mazeMap16() {
  WaterList water;
  water.rect({5, 11, 4, 5}).rect({5, 6, 4, 10}).rect({28, 34, 4, 5}).rect({33, 34, 4, 10});
  water.rect({5, 11, 18, 19}).rect({5, 6, 13, 19}).rect({28, 34, 18, 19}).rect({33, 34, 13, 19});
  water.outline({16, 23, 9, 14});
  water.cut({{19, 21, 9, 9}, {19, 21, 14, 14}, {16, 16, 11, 13}, {23, 23, 11, 13}});
  return authoredMap({16,
                      "Reverse Siege",
                      "Enemies spawn from the center and rush to the edges. Contain the outbreak.",
                      {{20, 11}},
                      {{0, 12}, {39, 12}, {20, 0}, {20, 23}},
                      600,
                      16,
                      28,
                      2.0},
                     std::move(water));
}

MazeMapDef mazeMap17() {
  WaterList water;
  water.line({0, 39, 5, 5}).line({0, 39, 18, 18});
  water.line({6, 6, 5, 10}).line({18, 18, 5, 10}).line({30, 30, 5, 10});
  water.line({12, 12, 13, 18}).line({24, 24, 13, 18}).line({36, 36, 13, 18});
  return authoredMap({17,
                      "Gauntlet Run",
                      "Alternating baffles in a long corridor. Enemies weave through a kill zone.",
                      {{0, 12}},
                      {{39, 12}},
                      550,
                      15,
                      28,
                      2.2},
                     std::move(water));
}

MazeMapDef mazeMap18() {
  WaterList water;
  water.rect({6, 7, 3, 8}).line({6, 11, 3, 3}).rect({32, 33, 3, 8}).line({28, 33, 3, 3});
  water.rect({6, 7, 15, 20}).line({6, 11, 20, 20}).rect({32, 33, 15, 20}).line({28, 33, 20, 20});
  water.rect({18, 21, 8, 9}).rect({18, 21, 14, 15});
  return authoredMap({18,
                      "Four Corners",
                      "Four spawn points converge on one core. Overwhelm is inevitable.",
                      {{0, 0}, {39, 0}, {0, 23}, {39, 23}},
                      {{20, 12}},
                      600,
                      15,
                      30,
                      2.4},
                     std::move(water));
}

MazeMapDef mazeMap19() {
  WaterList water;
  water.line({4, 39, 3, 3}).line({0, 35, 7, 7}).line({4, 39, 11, 11});
  water.line({0, 35, 15, 15}).line({4, 39, 19, 19});
  return authoredMap({19,
                      "Switchback",
                      "Horizontal walls force enemies into a long switchback descent.",
                      {{39, 0}},
                      {{0, 22}},
                      550,
                      14,
                      30,
                      2.5},
                     std::move(water));
}

MazeMapDef mazeMap20() {
  WaterList water;
  water.line({10, 10, 0, 23}).line({20, 20, 0, 23}).line({30, 30, 0, 23});
  water.cut({{10, 10, 4, 6}, {10, 10, 14, 16}, {20, 20, 8, 10}, {20, 20, 18, 20}, {30, 30, 4, 6}, {30, 30, 14, 16}});
  return authoredMap({20,
                      "Divided City",
                      "Vertical walls carve the field into lanes. Control the cross-connections.",
                      {{0, 0}, {0, 12}, {0, 23}},
                      {{39, 0}, {39, 23}},
                      650,
                      14,
                      32,
                      2.8},
                     std::move(water));
}

MazeMapDef mazeMap21() {
  WaterList water;
  water.line({0, 39, 8, 8}).line({0, 39, 16, 16}).line({13, 13, 0, 23}).line({27, 27, 0, 23});
  water.cut({{5, 7, 8, 8},
             {19, 21, 8, 8},
             {33, 35, 8, 8},
             {5, 7, 16, 16},
             {19, 21, 16, 16},
             {33, 35, 16, 16},
             {13, 13, 3, 5},
             {13, 13, 11, 13},
             {13, 13, 19, 21},
             {27, 27, 3, 5},
             {27, 27, 11, 13},
             {27, 27, 19, 21}});
  return authoredMap({21,
                      "The Crucible",
                      "Six rooms connected by tight corridors. Every doorway is a chokepoint.",
                      {{0, 4}, {0, 20}},
                      {{39, 4}, {39, 20}},
                      650,
                      14,
                      32,
                      2.8},
                     std::move(water));
}

MazeMapDef mazeMap22() {
  WaterList water;
  water.outline({8, 31, 4, 19}).outline({14, 25, 8, 15});
  water.cut({{14, 16, 4, 4},
             {24, 26, 4, 4},
             {19, 21, 19, 19},
             {8, 8, 10, 12},
             {31, 31, 10, 12},
             {19, 21, 8, 8},
             {19, 21, 15, 15},
             {14, 14, 11, 13},
             {25, 25, 11, 13}});
  return authoredMap({22,
                      "Fortress",
                      "A castle with outer and inner walls. Breach the gates to reach the core.",
                      {{0, 4}, {39, 4}, {0, 19}},
                      {{20, 12}},
                      700,
                      13,
                      34,
                      3.0},
                     std::move(water));
}

MazeMapDef mazeMap23() {
  constexpr std::array<CellBlock, 18> reefs = {{
      {2, 5, 1, 4},
      {10, 14, 1, 3},
      {19, 22, 1, 4},
      {27, 31, 0, 2},
      {35, 38, 1, 4},
      {5, 9, 8, 10},
      {14, 17, 7, 10},
      {22, 26, 8, 10},
      {31, 34, 7, 10},
      {2, 5, 14, 16},
      {10, 14, 13, 16},
      {19, 22, 14, 16},
      {27, 31, 13, 16},
      {35, 38, 14, 16},
      {5, 9, 20, 22},
      {14, 17, 19, 22},
      {22, 26, 20, 22},
      {31, 34, 19, 22},
  }};
  WaterList water;
  for (const CellBlock& reef : reefs) water.rect(reef);
  return authoredMap({23,
                      "Reef Maze",
                      "Dense water formations leave narrow channels. Navigate the reef or die.",
                      {{0, 6}, {0, 18}},
                      {{39, 6}, {39, 18}},
                      700,
                      12,
                      35,
                      3.2},
                     std::move(water));
}

MazeMapDef mazeMap24() {
  WaterList water;
  water.rect({18, 21, 10, 13});
  water.line({20, 20, 0, 9}).line({20, 20, 14, 23}).line({0, 17, 12, 12}).line({22, 39, 12, 12});
  // Four diagonal rays, one after the other.
  for (std::int64_t i = 0; i < 4; ++i) water.cell({14 - 2 * i, 8 - i});
  for (std::int64_t i = 0; i < 4; ++i) water.cell({25 + 2 * i, 8 - i});
  for (std::int64_t i = 0; i < 4; ++i) water.cell({14 - 2 * i, 16 + i});
  for (std::int64_t i = 0; i < 4; ++i) water.cell({25 + 2 * i, 16 + i});
  water.cut({{19, 21, 10, 10}, {19, 21, 13, 13}, {20, 20, 3, 5}, {20, 20, 18, 20}, {7, 9, 12, 12}, {31, 33, 12, 12}});
  water.keepInsideGrid();
  return authoredMap({24,
                      "Starburst",
                      "Water spokes radiate from the center. Enemies must thread between the rays.",
                      {{0, 0}, {39, 0}, {0, 23}, {39, 23}},
                      {{20, 12}},
                      750,
                      12,
                      36,
                      3.3},
                     std::move(water));
}

MazeMapDef mazeMap25() {
  WaterList water;
  water.rect({0, 39, 9, 14});
  water.cut({{6, 8, 9, 14}, {19, 21, 9, 14}, {32, 34, 9, 14}});
  water.rect({12, 15, 2, 4}).rect({28, 31, 2, 4}).rect({12, 15, 18, 20}).rect({28, 31, 18, 20});
  return authoredMap({25,
                      "Broken Bridge",
                      "A wide river splits the map. Three bridges are your only connection.",
                      {{0, 4}, {39, 4}},
                      {{0, 20}, {39, 20}},
                      800,
                      12,
                      38,
                      3.5},
                     std::move(water));
}

MazeMapDef mazeMap26() {
  WaterList water;
  water.rect({0, 39, 0, 5}).rect({0, 39, 18, 23}).rect({0, 5, 6, 17}).rect({34, 39, 6, 17});
  water.cut({{19, 21, 0, 5}, {19, 21, 18, 23}, {0, 5, 10, 12}, {34, 39, 10, 12}});
  water.rect({18, 21, 10, 13});
  return authoredMap({26,
                      "Pressure Cooker",
                      "Tiny arena, four entrances, one central obstacle. Pure tower placement skill.",
                      {{0, 11}, {20, 0}},
                      {{39, 11}, {20, 23}},
                      700,
                      10,
                      38,
                      3.5},
                     std::move(water));
}

MazeMapDef mazeMap27() {
  WaterList water;
  for (std::int64_t row = 3; row <= 21; row += 3) water.line({4, 35, row, row});
  water.cut({{33, 35, 3, 3},
             {4, 6, 6, 6},
             {33, 35, 9, 9},
             {4, 6, 12, 12},
             {33, 35, 15, 15},
             {4, 6, 18, 18},
             {33, 35, 21, 21}});
  return authoredMap({27,
                      "Labyrinth",
                      "Seven horizontal walls with alternating gaps. The ultimate switchback.",
                      {{39, 0}},
                      {{0, 23}},
                      750,
                      10,
                      40,
                      3.8},
                     std::move(water));
}

MazeMapDef mazeMap28() {
  WaterList water;
  water.rect({19, 21, 0, 23}).rect({0, 39, 10, 12});
  water.cut({{19, 21, 3, 5}, {19, 21, 18, 20}, {7, 9, 10, 12}, {31, 33, 10, 12}});
  water.rect({5, 8, 4, 6}).rect({31, 34, 4, 6}).rect({5, 8, 17, 19}).rect({31, 34, 17, 19});
  return authoredMap({28,
                      "Siege Breaker",
                      "A thick cross splits four quadrants. Each has a spawn and a core.",
                      {{0, 0}, {39, 0}, {0, 23}, {39, 23}},
                      {{9, 5}, {30, 5}, {9, 18}, {30, 18}},
                      850,
                      10,
                      42,
                      4.2},
                     std::move(water));
}

MazeMapDef mazeMap29() {
  WaterList water;
  water.outline({2, 37, 1, 22}).outline({8, 31, 5, 18}).outline({15, 24, 9, 14});
  water.cut({{19, 21, 1, 1},
             {19, 21, 22, 22},
             {2, 2, 10, 12},
             {37, 37, 10, 12},
             {12, 14, 5, 5},
             {26, 28, 18, 18},
             {8, 8, 14, 16},
             {31, 31, 7, 9},
             {19, 21, 9, 9},
             {19, 21, 14, 14},
             {15, 15, 11, 13},
             {24, 24, 11, 13}});
  return authoredMap({29,
                      "Panopticon",
                      "Three concentric rings with offset gates. Enemies spiral inward from all sides.",
                      {{0, 11}, {39, 11}, {20, 0}, {20, 23}},
                      {{20, 11}},
                      900,
                      8,
                      45,
                      4.5},
                     std::move(water));
}

MazeMapDef mazeMap30() {
  WaterList water;
  for (std::int64_t row = 4; row <= 20; row += 4) water.line({0, 39, row, row});
  for (std::int64_t col = 8; col <= 32; col += 8) water.line({col, col, 0, 23});
  // Three-cell gaps in the lattice; row 8 has none in columns 19 to 21.
  water.cut({{3, 5, 4, 4},     {11, 13, 4, 4},   {19, 21, 4, 4},   {27, 29, 4, 4},   {35, 37, 4, 4},   {3, 5, 8, 8},
             {11, 13, 8, 8},   {27, 29, 8, 8},   {35, 37, 8, 8},   {3, 5, 12, 12},   {11, 13, 12, 12}, {19, 21, 12, 12},
             {27, 29, 12, 12}, {35, 37, 12, 12}, {3, 5, 16, 16},   {11, 13, 16, 16}, {19, 21, 16, 16}, {27, 29, 16, 16},
             {35, 37, 16, 16}, {3, 5, 20, 20},   {11, 13, 20, 20}, {19, 21, 20, 20}, {27, 29, 20, 20}, {35, 37, 20, 20},
             {8, 8, 1, 3},     {8, 8, 9, 11},    {8, 8, 13, 15},   {8, 8, 21, 23},   {16, 16, 1, 3},   {16, 16, 5, 7},
             {16, 16, 13, 15}, {16, 16, 17, 19}, {24, 24, 1, 3},   {24, 24, 9, 11},  {24, 24, 13, 15}, {24, 24, 21, 23},
             {32, 32, 5, 7},   {32, 32, 9, 11},  {32, 32, 17, 19}, {32, 32, 21, 23}});
  return authoredMap({30,
                      "Omega Protocol",
                      "The ultimate maze. Dense walls, six entry points, four cores. Survive if you can.",
                      {{0, 2}, {0, 10}, {0, 22}, {39, 2}, {39, 10}, {39, 22}},
                      {{12, 6}, {28, 6}, {12, 18}, {28, 18}},
                      1000,
                      8,
                      50,
                      5.0},
                     std::move(water));
}

}  // namespace lq::maze
