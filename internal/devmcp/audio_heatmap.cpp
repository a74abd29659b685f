#include "internal/devmcp/audio_heatmap.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lq::devmcp {
namespace {

constexpr OpaqueColour kBackground{8, 10, 16};
constexpr OpaqueColour kBaseline{40, 44, 56};
constexpr OpaqueColour kBass{255, 120, 40};
constexpr OpaqueColour kMid{80, 230, 100};
constexpr OpaqueColour kTreble{80, 180, 255};
constexpr OpaqueColour kBeat{255, 255, 255};
constexpr std::array<OpaqueColour, 3> kBands{kBass, kMid, kTreble};

struct HeatStop {
  double at;
  double r, g, b;
};
constexpr std::array<HeatStop, 5> kHeatStops{{
    {0.00, 0, 0, 0},
    {0.25, 20, 40, 160},
    {0.50, 0, 200, 220},
    {0.75, 250, 220, 60},
    {1.00, 255, 255, 255},
}};

// Rows of each region, top of the image being row 0.
constexpr std::int64_t kBinRows = 4;
constexpr std::int64_t kFirstBaseline = 145;
constexpr std::int64_t kStripRows = 16;
constexpr std::int64_t kBeatTop = 180, kBeatBottom = 186;
constexpr std::int64_t kLegendTop = 188, kLegendBottom = 196;

double Unit(float v) { return std::clamp(static_cast<double>(v), 0.0, 1.0); }

void SetPixel(RGBImage& image, std::int64_t x, std::int64_t y, OpaqueColour c) {
  std::uint8_t* p = image.rgb.data() + (y * image.width + x) * 3;
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
}

}  // namespace

OpaqueColour heatColour(double intensity) {
  double v = std::clamp(intensity, 0.0, 1.0);
  std::size_t upper = 1;
  while (upper + 1 < kHeatStops.size() && kHeatStops[upper].at < v) ++upper;
  const HeatStop& lo = kHeatStops[upper - 1];
  const HeatStop& hi = kHeatStops[upper];
  double t = (v - lo.at) / (hi.at - lo.at);
  auto channel = [t](double a, double b) { return static_cast<std::uint8_t>(a + (b - a) * t); };
  return {channel(lo.r, hi.r), channel(lo.g, hi.g), channel(lo.b, hi.b), 255};
}

void fillRect(RGBImage& image, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
              OpaqueColour colour) {
  x0 = std::max<std::int64_t>(x0, 0);
  y0 = std::max<std::int64_t>(y0, 0);
  x1 = std::min(x1, image.width);
  y1 = std::min(y1, image.height);
  for (std::int64_t y = y0; y < y1; ++y) {
    for (std::int64_t x = x0; x < x1; ++x) SetPixel(image, x, y, colour);
  }
}

base::Result<EncodedPNG> renderAudioHeatmapPNG(std::span<const float> bins, std::span<const float> strips,
                                               std::int64_t columns) {
  if (columns <= 0 || bins.size() < static_cast<std::size_t>(columns) * kFrequencyBins ||
      strips.size() < static_cast<std::size_t>(columns) * kStripValues) {
    return base::Failf("devmcp: audio history too short to render ({} cols)", columns);
  }
  RGBImage image{columns, kAudioHeatmapHeight, {}};
  image.rgb.resize(static_cast<std::size_t>(columns * kAudioHeatmapHeight * 3));
  fillRect(image, 0, 0, image.width, image.height, kBackground);

  for (std::int64_t x = 0; x < columns; ++x) {
    for (int b = 0; b < kFrequencyBins; ++b) {
      // The square root lifts quiet bands into view.
      OpaqueColour heat = heatColour(std::sqrt(Unit(bins[x * kFrequencyBins + b])));
      std::int64_t top = (kFrequencyBins - 1 - b) * kBinRows;
      fillRect(image, x, top, x + 1, top + kBinRows, heat);
    }
    const float* strip = strips.data() + x * kStripValues;
    for (std::size_t band = 0; band < kBands.size(); ++band) {
      std::int64_t baseline = kFirstBaseline + kStripRows * static_cast<std::int64_t>(band);
      SetPixel(image, x, baseline, kBaseline);
      auto bar = static_cast<std::int64_t>(Unit(strip[band]) * kStripRows);
      fillRect(image, x, baseline - bar + 1, x + 1, baseline + 1, kBands[band]);
    }
    if (strip[3] > 0.5f) fillRect(image, x, kBeatTop, x + 1, kBeatBottom, kBeat);
  }
  constexpr std::array<OpaqueColour, 4> kLegend{kBass, kMid, kTreble, kBeat};
  for (std::int64_t i = 0; i < 4; ++i) {
    fillRect(image, 18 * i + 4, kLegendTop, 18 * i + 16, kLegendBottom, kLegend[static_cast<std::size_t>(i)]);
  }

  auto png = encodeRGBPNG(image.rgb, image.width, image.height);
  if (!png) return std::unexpected(base::Wrap(png.error(), "devmcp: spectrogram encode"));
  return png;
}

}  // namespace lq::devmcp
