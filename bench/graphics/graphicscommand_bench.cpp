// Records 10,000 sprite draws into the command queue and flushes them to the
// recording driver, as one frame of a busy battlefield would.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "engine/internal/graphics/shader.h"
#include "engine/internal/graphics/vertex.h"
#include "engine/internal/graphicscommand/command_queue.h"
#include "engine/internal/graphicscommand/image.h"
#include "engine/internal/graphicscommand/shader.h"
#include "engine/internal/graphicsdriver/recording/recording.h"

namespace {

using namespace engine;

constexpr int kSprites = 10'000;

void BM_RecordAndFlushSprites(benchmark::State& state) {
  recording::Driver driver;
  driver.keep_data = false;
  auto ir = graphics::CompileShader(
      "//esl:unit pixels\nvec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) {\n"
      "  return imageSrc0UnsafeAt(srcPos) * color;\n}\n");
  if (!ir) std::abort();
  auto shader = graphicscommand::Shader::NewShaderForPrecompile(*ir, "sprite", false);
  auto screen = graphicscommand::Image::NewImage(1920, 1080, false, "");
  auto atlas = graphicscommand::Image::NewImage(1024, 1024, false, "");
  if (!graphicscommand::FlushCommands(&driver, true)) std::abort();
  graphicscommand::ReserveBuffers(4 * kSprites, 6 * kSprites, 64, 46 * kSprites);

  std::vector<float> quad(48);
  graphicscommand::Image* srcs[4] = {atlas.get(), nullptr, nullptr, nullptr};
  const std::array<image::Rectangle, 4> regions{image::Rect(0, 0, 1024, 1024)};
  for (auto _ : state) {
    for (int i = 0; i < kSprites; ++i) {
      const float x = static_cast<float>(i % 1900), y = static_cast<float>((i / 1900) * 20);
      const float sx = static_cast<float>((i % 32) * 32);
      graphics::QuadVerticesFromDstAndSrc(quad, x, y, x + 20, y + 20, sx, 0, sx + 32, 32, 1, 1, 1, 1);
      screen->DrawTriangles({.sources = std::to_array(srcs),
                             .vertices = quad,
                             .indices = graphics::kQuadIndices,
                             .blend = graphicsdriver::kBlendSourceOver,
                             .dstRegion = image::Rect(0, 0, 1920, 1080),
                             .srcRegions = regions,
                             .shader = shader.get()});
    }
    if (!graphicscommand::FlushCommands(&driver, true)) std::abort();
    driver.ClearLog();
  }
  state.SetItemsProcessed(state.iterations() * kSprites);
  graphicscommand::Image::Dispose(std::move(screen));
  graphicscommand::Image::Dispose(std::move(atlas));
  graphicscommand::Shader::Dispose(std::move(shader));
  (void)graphicscommand::FlushCommands(&driver, true);
}
BENCHMARK(BM_RecordAndFlushSprites)->Unit(benchmark::kMicrosecond);

}  // namespace
