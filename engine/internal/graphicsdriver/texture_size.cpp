#include "engine/internal/graphicsdriver/texture_size.h"

#include <algorithm>
#include <bit>

#include "base/fatal.h"

namespace engine::graphicsdriver {

int64_t InternalImageSize(int64_t n) {
  if (n <= 0) base::Fatal("graphics: x must be positive");
  // Small textures waste little and keep drivers off their slow paths.
  constexpr uint64_t kMinSize = 16;
  return static_cast<int64_t>(std::bit_ceil(std::max(static_cast<uint64_t>(n), kMinSize)));
}

}  // namespace engine::graphicsdriver
