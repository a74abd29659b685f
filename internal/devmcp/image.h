// Turning a captured frame into the PNG an agent receives: crop by screen
// fractions, shrink by a whole factor to a long-edge cap, encode opaque RGB.
// Pure functions, run on the request thread, never on the game thread.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "base/error.h"
#include "internal/devmcp/bridge.h"

namespace lq::devmcp {

struct EncodedPNG {
  std::vector<std::uint8_t> bytes;
  std::int64_t width = 0;
  std::int64_t height = 0;
};

base::Result<FrameRGBA> cropRGBA(std::span<const std::uint8_t> pixels, std::int64_t w, std::int64_t h, double x,
                                 double y, double rw, double rh);
base::Result<EncodedPNG> encodeFramePNG(std::span<const std::uint8_t> pixels, std::int64_t w, std::int64_t h,
                                        std::int64_t cap);

// Tightly packed opaque RGB rows, top first, as PNG at the fastest level.
// The error is the bare cause; callers say what they were encoding.
base::Result<EncodedPNG> encodeRGBPNG(std::span<const std::uint8_t> rgb, std::int64_t w, std::int64_t h);

}  // namespace lq::devmcp
