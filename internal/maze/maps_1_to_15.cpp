// Maps 1 to 15, the first half of the maze catalogue. Blocks read as in the
// map notation: {A, B, C, D} is cA-B rC-D.
#include "internal/maze/map_building.h"

namespace lq::maze {

MazeMapDef mazeMap1() {
  WaterList water;
  water.line({8, 8, 0, 19}).line({16, 16, 4, 23}).line({24, 24, 0, 19}).line({32, 32, 4, 23});
  return authoredMap({1,
                      "Training Grid",
                      "Vertical walls create a serpentine path. Learn the basics of maze building.",
                      {{0, 12}},
                      {{39, 12}},
                      400,
                      20,
                      10,
                      0.8},
                     std::move(water));
}

MazeMapDef mazeMap2() {
  WaterList water;
  water.rect({0, 39, 0, 7}).rect({0, 39, 16, 23});
  water.rect({10, 11, 10, 13}).rect({20, 21, 10, 13}).rect({30, 31, 10, 13});
  return authoredMap({2,
                      "The Narrows",
                      "A tight corridor with few build spots. Every tower counts.",
                      {{0, 12}},
                      {{39, 12}},
                      350,
                      15,
                      12,
                      1.0},
                     std::move(water));
}

MazeMapDef mazeMap3() {
  WaterList water;
  water.line({0, 39, 8, 8}).line({0, 39, 16, 16});
  water.cut({{5, 5, 0, 23}, {15, 15, 0, 23}, {25, 25, 0, 23}, {35, 35, 0, 23}});
  return authoredMap({3,
                      "Twin Rivers",
                      "Two water streams split the field. Bridge the gaps wisely.",
                      {{0, 0}, {0, 23}},
                      {{39, 12}},
                      450,
                      20,
                      15,
                      1.0},
                     std::move(water));
}

MazeMapDef mazeMap4() {
  WaterList water;
  water.outline({12, 28, 8, 16});
  water.cut({{20, 20, 8, 8}, {20, 20, 16, 16}, {12, 12, 12, 12}, {28, 28, 12, 12}});
  return authoredMap({4,
                      "Island Fortress",
                      "A water moat surrounds the core. Defend the bridges.",
                      {{0, 12}, {39, 12}},
                      {{20, 12}},
                      500,
                      20,
                      15,
                      1.1},
                     std::move(water));
}

MazeMapDef mazeMap5() {
  WaterList water;
  water.rect({4, 6, 3, 5}).rect({14, 16, 7, 9}).rect({24, 26, 3, 5}).rect({34, 36, 7, 9});
  water.rect({9, 11, 14, 16}).rect({19, 21, 18, 20}).rect({29, 31, 14, 16});
  water.rect({4, 6, 19, 21}).rect({34, 36, 18, 20});
  return authoredMap({5,
                      "Archipelago",
                      "Scattered water pools create natural chokepoints.",
                      {{0, 0}, {0, 23}},
                      {{39, 12}},
                      450,
                      18,
                      15,
                      1.1},
                     std::move(water));
}

MazeMapDef mazeMap6() {
  WaterList water;
  water.line({4, 4, 0, 5}).line({8, 23, 4, 4}).line({12, 12, 4, 11}).line({4, 11, 8, 8});
  water.line({20, 20, 0, 11}).line({16, 27, 12, 12}).line({28, 28, 4, 11}).line({32, 39, 8, 8});
  water.line({4, 15, 16, 16}).line({24, 35, 16, 16}).line({8, 8, 16, 23});
  water.line({36, 36, 12, 19}).line({16, 23, 18, 18});
  return authoredMap({6,
                      "The Maze",
                      "Dense water walls form a complex labyrinth. Navigate carefully.",
                      {{0, 0}},
                      {{39, 23}},
                      500,
                      20,
                      18,
                      1.2},
                     std::move(water));
}

MazeMapDef mazeMap7() {
  WaterList water;
  water.line({20, 20, 0, 23}).line({0, 39, 12, 12});
  water.cut({{20, 20, 3, 3},
             {20, 20, 10, 14},
             {20, 20, 20, 20},
             {6, 6, 12, 12},
             {14, 14, 12, 12},
             {26, 26, 12, 12},
             {34, 34, 12, 12}});
  return authoredMap({7,
                      "Cross Current",
                      "A plus-shaped water barrier divides the field into quadrants.",
                      {{0, 0}, {0, 23}, {39, 0}, {39, 23}},
                      {{20, 12}},
                      550,
                      25,
                      18,
                      1.2},
                     std::move(water));
}

MazeMapDef mazeMap8() {
  WaterList water;
  water.outline({4, 35, 2, 21}).outline({8, 31, 6, 17});
  water.line({12, 27, 10, 10}).line({12, 27, 13, 13});
  water.cut({{33, 35, 2, 2},
             {4, 4, 18, 20},
             {5, 7, 21, 21},
             {8, 10, 6, 6},
             {29, 31, 17, 17},
             {31, 31, 14, 16},
             {12, 14, 10, 10},
             {25, 27, 13, 13}});
  return authoredMap(
      {8, "Spiral Basin", "A spiral water pattern forces long winding paths.", {{0, 0}}, {{20, 11}}, 500, 20, 20, 1.3},
      std::move(water));
}

MazeMapDef mazeMap9() {
  WaterList water;
  water.line({20, 20, 0, 23});
  water.cut({{20, 20, 6, 6}, {20, 20, 12, 12}, {20, 20, 18, 18}});
  return authoredMap({9,
                      "Split Decision",
                      "Two spawns, two cores. Defend both sides or funnel through the gaps.",
                      {{0, 6}, {0, 18}},
                      {{39, 6}, {39, 18}},
                      550,
                      20,
                      20,
                      1.3},
                     std::move(water));
}

MazeMapDef mazeMap10() {
  WaterList water;
  water.rect({18, 21, 10, 13});
  return authoredMap(
      {10, "Open Grid", "Minimal obstacles. Your towers ARE the maze.", {{0, 12}}, {{39, 12}}, 350, 15, 25, 1.5},
      std::move(water));
}

MazeMapDef mazeMap11() {
  // Three staircases; steps 3 and 4 are left out of each, opening a gap.
  auto step = [](std::int64_t i) { return i != 3 && i != 4; };
  WaterList water;
  for (std::int64_t i = 0; i < 8; ++i) {
    if (step(i)) water.rect({6 + 2 * i, 7 + 2 * i, 2 * i, 2 * i + 1});
  }
  for (std::int64_t i = 0; i < 8; ++i) {
    if (step(i)) water.rect({26 + i, 26 + i, 3 * i, 3 * i + 2});
  }
  for (std::int64_t i = 0; i < 8; ++i) {
    if (step(i)) water.rect({2 + 2 * i, 3 + 2 * i, 20 - 2 * i, 21 - 2 * i});
  }
  return authoredMap({11,
                      "Zigzag Canyon",
                      "Diagonal water walls force winding S-shaped paths across the field.",
                      {{0, 12}},
                      {{39, 12}},
                      500,
                      18,
                      20,
                      1.5},
                     std::move(water));
}

MazeMapDef mazeMap12() {
  WaterList water;
  water.rect({17, 22, 9, 10}).rect({17, 22, 13, 14}).rect({17, 18, 9, 14}).rect({21, 22, 9, 14});
  water.cut({{19, 20, 9, 9}, {19, 20, 13, 13}, {17, 17, 11, 12}, {21, 21, 11, 12}});
  water.line({10, 10, 0, 9}).line({30, 30, 0, 9}).line({10, 10, 17, 23}).line({30, 30, 17, 23});
  return authoredMap({12,
                      "Tri-Core",
                      "Three cores in a triangle formation. Spread your defenses thin.",
                      {{0, 0}, {39, 0}},
                      {{5, 23}, {20, 23}, {35, 23}},
                      550,
                      18,
                      22,
                      1.6},
                     std::move(water));
}

MazeMapDef mazeMap13() {
  WaterList water;
  water.outline({4, 35, 2, 21}).outline({10, 29, 6, 17}).outline({16, 23, 10, 13});
  water.cut({{19, 21, 2, 2},
             {19, 21, 21, 21},
             {19, 21, 6, 6},
             {19, 21, 17, 17},
             {19, 21, 10, 10},
             {19, 21, 13, 13},
             {4, 4, 11, 13},
             {35, 35, 11, 13},
             {10, 10, 11, 13},
             {29, 29, 11, 13},
             {16, 16, 11, 13},
             {23, 23, 11, 13}});
  return authoredMap({13,
                      "Concentric Rings",
                      "Nested water rings create layered defenses. Breach them one by one.",
                      {{0, 12}, {39, 12}},
                      {{20, 11}},
                      550,
                      17,
                      24,
                      1.7},
                     std::move(water));
}

MazeMapDef mazeMap14() {
  WaterList water;
  water.rect({0, 15, 0, 4}).rect({0, 12, 5, 7}).rect({0, 9, 8, 10});
  water.rect({24, 39, 0, 4}).rect({27, 39, 5, 7}).rect({30, 39, 8, 10});
  water.rect({0, 15, 19, 23}).rect({0, 12, 16, 18}).rect({0, 9, 13, 15});
  water.rect({24, 39, 19, 23}).rect({27, 39, 16, 18}).rect({30, 39, 13, 15});
  return authoredMap({14,
                      "Hourglass",
                      "A narrow waist funnels all enemies through the center. Hold the line.",
                      {{0, 12}, {39, 12}},
                      {{20, 0}, {20, 23}},
                      500,
                      16,
                      25,
                      1.8},
                     std::move(water));
}

MazeMapDef mazeMap15() {
  WaterList water;
  for (std::int64_t i = 0; i < 4; ++i) {
    for (std::int64_t j = 0; j < 5; ++j) water.rect({4 + 7 * j, 6 + 7 * j, 2 + 6 * i, 4 + 6 * i});
  }
  return authoredMap({15,
                      "Pillared Hall",
                      "A forest of water pillars. Many paths, many choices, many mistakes.",
                      {{0, 0}, {0, 23}},
                      {{39, 0}, {39, 23}},
                      600,
                      15,
                      25,
                      2.0},
                     std::move(water));
}

}  // namespace lq::maze
