// Placing one glyph-sized image on an atlas page that already holds thousands
// of rectangles, then freeing it again (which restores the page, so every
// iteration searches the same tree). The page is filled the way text fills
// it: glyphs of 4 to 40 pixels a side, a fifth of them freed again.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/internal/packing/packing.h"

namespace engine::packing {
namespace {

void BM_PlaceOnFilledPage(benchmark::State& state) {
  const int64_t glyphs = state.range(0);
  Page page(16, 16, 4096);
  std::mt19937_64 rng(11);
  std::uniform_int_distribution<int64_t> side(4, 40);
  std::uniform_int_distribution<int> percent(0, 99);
  std::vector<Node*> live;
  for (int64_t i = 0; i < glyphs; ++i) {
    if (Node* n = page.Alloc(side(rng), side(rng))) live.push_back(n);
    if (!live.empty() && percent(rng) < 20) {
      const size_t k = std::uniform_int_distribution<size_t>(0, live.size() - 1)(rng);
      page.Free(live[k]);
      live[k] = live.back();
      live.pop_back();
    }
  }
  std::vector<std::pair<int64_t, int64_t>> sizes;
  for (int i = 0; i < 256; ++i) sizes.emplace_back(side(rng), side(rng));
  size_t next = 0;
  for (auto _ : state) {
    const auto [w, h] = sizes[next++ % sizes.size()];
    Node* n = page.Alloc(w, h);
    benchmark::DoNotOptimize(n);
    page.Free(n);
  }
  state.counters["live"] = static_cast<double>(live.size());
}
BENCHMARK(BM_PlaceOnFilledPage)->Arg(1000)->Arg(4000)->Arg(16000);

}  // namespace
}  // namespace engine::packing
