#include "bench/common/frame_bench.h"

#include <benchmark/benchmark.h>

#include "engine/internal/ui/uitest/uitest.h"

namespace lq::bench {

int RunBenchmarksInFrame(int argc, char** argv, std::string_view name, const std::function<void()>& setUp) {
  benchmark::Initialize(&argc, argv);
  return engine::uitest::RunProgramInFrame(name, [&] {
    if (setUp) setUp();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
  });
}

}  // namespace lq::bench
