// The main of a benchmark program that draws: its benchmarks run inside the
// first frame of the engine's game loop, where the engine's images exist and
// pixel reads complete at once. It needs a display (scripts/with-display.sh);
// without one it says so and stops.
#pragma once

#include <functional>
#include <string_view>

namespace lq::bench {

// `setUp` runs inside the frame, before the benchmarks; the status is 0, or
// 1 when the game run failed.
int RunBenchmarksInFrame(int argc, char** argv, std::string_view name, const std::function<void()>& setUp = {});

}  // namespace lq::bench
