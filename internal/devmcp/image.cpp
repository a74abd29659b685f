#include "internal/devmcp/image.h"

#include <algorithm>
#include <cstring>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace lq::devmcp {
namespace {

// Captures are taken interactively and bursts encode twelve at once: the
// fastest compression level. This copy of the encoder is private to this
// file, so the setting touches no other user.
[[maybe_unused]] const bool kFastestLevel = (stbi_write_png_compression_level = 1, true);

// A fraction times a size, truncated toward zero. Fractions above 1 are
// allowed by the caller's rules, so clamp first: 1e300 * W has no integer.
std::int64_t PixelsOf(double fraction, std::int64_t size) {
  double clamped = std::min(fraction, 1.0);
  return static_cast<std::int64_t>(clamped * static_cast<double>(size));
}

void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

base::Result<FrameRGBA> cropRGBA(std::span<const std::uint8_t> pixels, std::int64_t w, std::int64_t h, double x,
                                 double y, double rw, double rh) {
  if (!(x >= 0) || !(y >= 0) || !(x < 1) || !(y < 1) || !(rw >= 0) || !(rh >= 0)) {
    return base::Failf("devmcp: region must use 0-1 fractions (got x={:.3f} y={:.3f} w={:.3f} h={:.3f})", x, y, rw,
                       rh);
  }
  if (rw == 0) rw = 1 - x;
  if (rh == 0) rh = 1 - y;
  std::int64_t left = PixelsOf(x, w), top = PixelsOf(y, h);
  std::int64_t width = std::min(PixelsOf(rw, w), w - left);
  std::int64_t height = std::min(PixelsOf(rh, h), h - top);
  if (width < 8 || height < 8) return base::Failf("devmcp: crop region too small ({}x{} px)", width, height);
  if (static_cast<std::int64_t>(pixels.size()) < w * h * 4) {
    return base::Failf("devmcp: bad frame buffer ({}x{}, {} bytes)", w, h, pixels.size());
  }
  FrameRGBA out;
  out.width = width;
  out.height = height;
  out.pixels.resize(static_cast<std::size_t>(width * height * 4));
  for (std::int64_t r = 0; r < height; ++r) {
    std::memcpy(out.pixels.data() + r * width * 4, pixels.data() + ((top + r) * w + left) * 4,
                static_cast<std::size_t>(width * 4));
  }
  return out;
}

base::Result<EncodedPNG> encodeFramePNG(std::span<const std::uint8_t> pixels, std::int64_t w, std::int64_t h,
                                        std::int64_t cap) {
  if (w <= 0 || h <= 0 || static_cast<std::int64_t>(pixels.size()) < w * h * 4) {
    return base::Failf("devmcp: bad frame buffer ({}x{}, {} bytes)", w, h, pixels.size());
  }
  std::int64_t longEdge = std::max(w, h);
  std::int64_t s = cap > 0 ? std::max<std::int64_t>(1, (longEdge + cap - 1) / cap) : 1;
  std::int64_t ow = w / s, oh = h / s;
  if (ow <= 0 || oh <= 0) return base::Failf("devmcp: png encode: image has no pixels ({}x{})", ow, oh);

  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(ow * oh * 3));
  const std::int64_t area = s * s;
  for (std::int64_t oy = 0; oy < oh; ++oy) {
    for (std::int64_t ox = 0; ox < ow; ++ox) {
      std::uint64_t sum[3] = {0, 0, 0};
      for (std::int64_t by = 0; by < s; ++by) {
        const std::uint8_t* row = pixels.data() + ((oy * s + by) * w + ox * s) * 4;
        for (std::int64_t bx = 0; bx < s; ++bx) {
          sum[0] += row[bx * 4];
          sum[1] += row[bx * 4 + 1];
          sum[2] += row[bx * 4 + 2];
        }
      }
      std::uint8_t* dst = rgb.data() + (oy * ow + ox) * 3;
      for (int c = 0; c < 3; ++c) dst[c] = static_cast<std::uint8_t>(sum[c] / static_cast<std::uint64_t>(area));
    }
  }
  auto png = encodeRGBPNG(rgb, ow, oh);
  if (!png) return std::unexpected(base::Wrap(png.error(), "devmcp: png encode"));
  return png;
}

base::Result<EncodedPNG> encodeRGBPNG(std::span<const std::uint8_t> rgb, std::int64_t w, std::int64_t h) {
  EncodedPNG out;
  out.width = w;
  out.height = h;
  if (stbi_write_png_to_func(AppendBytes, &out.bytes, static_cast<int>(w), static_cast<int>(h), 3, rgb.data(),
                             static_cast<int>(w * 3)) == 0) {
    return base::Fail("encoder failed");
  }
  return out;
}

}  // namespace lq::devmcp
