// Nanoseconds per interface label on the three drawing paths: printable
// ASCII from the cached glyph phases, a prepared text, and a text shaped on
// the spot. The benchmarks run inside the first frame of the game loop,
// where the engine's images exist.
#include <benchmark/benchmark.h>

#include "bench/common/frame_bench.h"
#include "engine/image.h"
#include "engine/text/v2/face.h"
#include "internal/gscale/gscale.h"
#include "internal/ui/prepared_text.h"
#include "internal/ui/textcache/textcache.h"
#include "internal/ui/tronfont.h"

namespace {

using lq::ui::Color;
constexpr Color kWhite{255, 255, 255, 255};
constexpr int kLabels = 100;

engine::Image* canvas() {
  static auto img = engine::NewImage(1024, 512);
  return img.get();
}

void BM_CachedASCIILabel(benchmark::State& state) {
  for (auto _ : state) {
    for (int i = 0; i < kLabels; ++i) lq::ui::drawUITextRaw(canvas(), "Wave 12 of 40", i % 10 * 90, i / 10 * 20, 14, kWhite);
  }
  state.SetItemsProcessed(state.iterations() * kLabels);
}
// A fixed count: every draw stays queued until the frame ends.
BENCHMARK(BM_CachedASCIILabel)->Iterations(50);

void BM_PreparedLabel(benchmark::State& state) {
  lq::ui::PrewarmUIText("\xc3\x89nergie 12", 14);
  for (auto _ : state) {
    for (int i = 0; i < kLabels; ++i) lq::ui::drawUITextRaw(canvas(), "\xc3\x89nergie 12", i % 10 * 90, i / 10 * 20, 14, kWhite);
  }
  state.SetItemsProcessed(state.iterations() * kLabels);
}
// A fixed count: every draw stays queued until the frame ends.
BENCHMARK(BM_PreparedLabel)->Iterations(50);

void BM_ShapedOnTheSpotLabel(benchmark::State& state) {
  lq::textcache::DrawOptions o;
  for (auto _ : state) {
    for (int i = 0; i < kLabels; ++i) {
      o.Image.GeoM.Reset();
      o.Image.GeoM.Translate(i % 10 * 90, i / 10 * 20);
      lq::textcache::Draw(canvas(), "\xc3\x89nergie 12", *lq::ui::getFontFace(14), &o);
    }
  }
  state.SetItemsProcessed(state.iterations() * kLabels);
}
// A fixed count: every draw stays queued until the frame ends.
BENCHMARK(BM_ShapedOnTheSpotLabel)->Iterations(50);

}  // namespace

int main(int argc, char** argv) { return lq::bench::RunBenchmarksInFrame(argc, argv, "ui_text_bench"); }
