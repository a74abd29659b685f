// Query throughput of the spatial hash over a crowded encounter: 8,192
// entities on a 1920 × 1080 canvas with cells of 100, the grid prepared and
// frozen as during play, queries into one reused buffer.
#include <cstdint>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "internal/spatial/grid.h"

namespace lq::spatial {
namespace {

constexpr std::int64_t kEntities = 8192;
constexpr double kWorldW = 1920;
constexpr double kWorldH = 1080;
constexpr std::size_t kCentres = 1024;

struct Scene {
  SpatialGrid grid = NewSpatialGridWithCapacity(kWorldW, kWorldH, 100, kEntities);
  std::vector<std::pair<double, double>> centres;
  std::vector<std::int64_t> buf;

  Scene() {
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> x(0, kWorldW), y(0, kWorldH);
    for (std::int64_t i = 0; i < kEntities; ++i) grid.InsertPrepared(x(rng), y(rng));
    grid.FreezeCapacity();
    for (std::size_t i = 0; i < kCentres; ++i) centres.emplace_back(x(rng), y(rng));
    buf.reserve(kEntities);
  }
};

Scene& SharedScene() {
  static Scene scene;
  return scene;
}

void BM_QueryRadius(benchmark::State& state) {
  Scene& s = SharedScene();
  const double radius = static_cast<double>(state.range(0));
  std::size_t i = 0, candidates = 0;
  for (auto _ : state) {
    const auto [x, y] = s.centres[i++ % kCentres];
    s.buf.clear();
    s.grid.QueryRadius(x, y, radius, s.buf);
    candidates += s.buf.size();
    benchmark::DoNotOptimize(s.buf.data());
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["candidates/query"] =
      benchmark::Counter(static_cast<double>(candidates) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_QueryRadius)->Arg(0)->Arg(150)->Arg(400);

void BM_QueryRect(benchmark::State& state) {
  Scene& s = SharedScene();
  const double half = static_cast<double>(state.range(0));
  std::size_t i = 0;
  for (auto _ : state) {
    const auto [x, y] = s.centres[i++ % kCentres];
    s.buf.clear();
    s.grid.QueryRect(x - half, y - half / 2, x + half, y + half / 2, s.buf);
    benchmark::DoNotOptimize(s.buf.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QueryRect)->Arg(150)->Arg(400);

void BM_IterateRadius(benchmark::State& state) {
  Scene& s = SharedScene();
  const double radius = static_cast<double>(state.range(0));
  std::size_t i = 0;
  for (auto _ : state) {
    const auto [x, y] = s.centres[i++ % kCentres];
    std::int64_t sum = 0;
    RadiusIterator it = s.grid.IterateRadius(x, y, radius);
    for (auto [id, ok] = it.Next(); ok; std::tie(id, ok) = it.Next()) sum += id;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IterateRadius)->Arg(150)->Arg(400);

// The per-tick rebuild that precedes the queries: clear and refill.
void BM_Rebuild(benchmark::State& state) {
  SpatialGrid grid = NewSpatialGridWithCapacity(kWorldW, kWorldH, 100, kEntities);
  grid.FreezeCapacity();
  std::mt19937_64 rng(11);
  std::uniform_real_distribution<double> x(0, kWorldW), y(0, kWorldH);
  std::vector<std::pair<double, double>> points(kEntities);
  for (auto& p : points) p = {x(rng), y(rng)};
  for (auto _ : state) {
    grid.Clear();
    for (const auto& [px, py] : points) grid.InsertPrepared(px, py);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(BM_Rebuild);

}  // namespace
}  // namespace lq::spatial
