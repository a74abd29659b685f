// What the pointer's spot means for the tower about to be placed: whether
// it could stand there and be paid for, and its price.
#pragma once

#include <cstdint>

namespace lq::gameplay {

inline constexpr std::uint8_t kPreviewPlaceable = 0;
inline constexpr std::uint8_t kPreviewBlocked = 1;
inline constexpr std::uint8_t kPreviewOutside = 2;
inline constexpr std::uint8_t kPreviewUnaffordable = 9;

struct placementPreview {
  std::uint8_t Status = kPreviewOutside;
  std::int64_t Price = 0;
};

// The surface a preview may show on: the game area, edges included.
bool placementPreviewSurfaceContains(double x, double y);

}  // namespace lq::gameplay
