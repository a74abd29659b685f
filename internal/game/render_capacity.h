// The render capacity: the largest render target the frame may need, at
// which the GPU images are reserved once. On the desktop it is the current
// render-target size; phone and tablet view layers may publish the aspect
// range and native size their canvas must cover.
#pragma once

#include <cstdint>
#include <utility>

namespace lq::game {

struct NativeViewportCapacity {
  double MinAspect = 0, MaxAspect = 0;
  int64_t NativeWidth = 0, NativeHeight = 0;
};

// Replaces the published record; safe from any thread.
void PublishNativeViewportCapacity(const NativeViewportCapacity& record);
std::pair<int64_t, int64_t> MobileRenderCapacity();

}  // namespace lq::game
