// The recent audio-analysis history as one picture an agent can read: a
// frequency heat map on top, bass/mid/treble bars and beat marks below, a legend.
// Pure functions, run on the request thread.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "base/error.h"
#include "internal/devmcp/image.h"

namespace lq::devmcp {

struct OpaqueColour {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const OpaqueColour&) const = default;
};

// Opaque RGB rows, top first.
struct RGBImage {
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::vector<std::uint8_t> rgb;
};

inline constexpr std::int64_t kAudioHeatmapHeight = 200;
inline constexpr int kFrequencyBins = 32;
inline constexpr int kStripValues = 4;

// Intensity in [0, 1] (clamped) through the five-stop heat map.
OpaqueColour heatColour(double intensity);

// Fills [x0, x1) x [y0, y1), skipping whatever lies outside the image.
void fillRect(RGBImage& image, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, OpaqueColour colour);

// `columns` columns of 32 frequency-bin values and 4 strip values (bass, mid,
// treble, beat) each, oldest first; a columns x 200 PNG.
base::Result<EncodedPNG> renderAudioHeatmapPNG(std::span<const float> bins, std::span<const float> strips,
                                               std::int64_t columns);

}  // namespace lq::devmcp
