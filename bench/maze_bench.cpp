// The maze's two costs during play: a full flow-field rebuild (after a tower
// is placed or sold) and a placement check (under the pointer every frame).
// Map 10 has the fewest water cells; map 19's route is the longest (193 steps).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "internal/maze/grid.h"
#include "internal/maze/maps.h"
#include "internal/maze/pathfind.h"

namespace lq::maze {
namespace {

void BM_FlowFieldRebuild(benchmark::State& state) {
  const MazeMapDef& map = *GetMazeMap(state.range(0));
  MazeGrid grid = NewMazeGrid(map, 0, 0);
  FlowField field;
  for (auto _ : state) {
    ComputeFlowFieldInto(grid, map.Cores, field);
    benchmark::DoNotOptimize(field.Distances.data());
  }
  state.SetLabel(map.Name);
}
BENCHMARK(BM_FlowFieldRebuild)->Arg(10)->Arg(19);

void BM_SpawnPaths(benchmark::State& state) {
  const MazeMapDef& map = *GetMazeMap(state.range(0));
  MazeGrid grid = NewMazeGrid(map, 0, 0);
  FlowField field = ComputeFlowField(grid, map.Cores);
  for (auto _ : state) benchmark::DoNotOptimize(BuildSpawnPaths(grid, field.Steps, map.Spawns));
  state.SetLabel(map.Name);
}
BENCHMARK(BM_SpawnPaths)->Arg(10)->Arg(19);

// Every open cell of the map in turn, as a pointer sweeping the board would.
void BM_ValidatePlacement(benchmark::State& state) {
  const MazeMapDef& map = *GetMazeMap(state.range(0));
  MazeGrid grid = NewMazeGrid(map, 0, 0);
  FlowField scratch;
  std::int64_t index = 0;
  for (auto _ : state) {
    std::int64_t col = index % grid.Cols;
    std::int64_t row = (index / grid.Cols) % grid.Rows;
    index++;
    benchmark::DoNotOptimize(ValidatePlacement(grid, map.Spawns, map.Cores, col, row, scratch));
  }
  state.SetLabel(map.Name);
}
BENCHMARK(BM_ValidatePlacement)->Arg(10)->Arg(19);

}  // namespace
}  // namespace lq::maze

BENCHMARK_MAIN();
