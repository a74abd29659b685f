// Moving pixels between the CPU and an atlas image's texture.
#include <cstring>
#include <vector>

#include <fmt/format.h>

#include "base/fatal.h"
#include "engine/internal/atlas/image.h"
#include "engine/internal/atlas/state.h"

namespace engine::atlas {

void Image::WritePixels(std::span<const uint8_t> pixels, image::Rectangle region) {
  State& s = state();
  std::lock_guard lock(s.backendsLock);
  const bool absent = pixels.data() == nullptr;
  if (!s.inFrame) {
    appendDeferred([self = shared_from_this(), copy = std::vector<uint8_t>(pixels.begin(), pixels.end()), absent,
                    region] { Internal::writePixels(*self, copy, absent, region); });
    return;
  }
  Internal::writePixels(*this, pixels, absent, region);
}

void Internal::writePixels(Image& i, std::span<const uint8_t> pixels, bool absent, image::Rectangle region) {
  const size_t expected = static_cast<size_t>(4 * region.Dx() * region.Dy());
  if (pixels.size() != expected) {
    base::Fatal(fmt::format("atlas: len(p) must be {} but {}", expected, pixels.size()));
  }
  resetUsedAsSourceCount(i);
  ImageImpl& p = *i.impl_;
  if (!p.backend) {
    if (absent) return;
    allocate(i, {}, i.type_ == ImageType::Regular);
  }
  ImageImpl& q = *i.impl_;
  const image::Rectangle r = q.regionWithPadding();
  graphicscommand::Image* texture = q.backend->backendImage.get();

  if (!region.Eq(image::Rect(0, 0, i.width_, i.height_)) || q.paddingSize() == 0) {
    region = region.Add(r.Min);
    if (absent) {
      q.backend->clear(region);
      return;
    }
    texture->WritePixels(
        graphics::NewManagedBytes(pixels.size(), [&](std::span<uint8_t> b) {
          std::memcpy(b.data(), pixels.data(), pixels.size());
        }),
        region);
    return;
  }

  if (q.paddingSize() != 1) {
    base::Fatal(fmt::format("atlas: writePixels assumes the padding is always 1 but the actual padding was {}",
                            q.paddingSize()));
  }
  // The whole image: its pixels plus a transparent padding column and row.
  const size_t W = static_cast<size_t>(r.Dx()), H = static_cast<size_t>(r.Dy());
  const size_t w = static_cast<size_t>(i.width_);
  texture->WritePixels(graphics::NewManagedBytes(4 * W * H,
                                                 [&](std::span<uint8_t> b) {
                                                   std::memset(&b[4 * W * (H - 1)], 0, 4 * W);
                                                   for (size_t y = 0; y + 1 < H; ++y) {
                                                     std::memset(&b[4 * (W * y + W - 1)], 0, 4);
                                                   }
                                                   for (size_t y = 0; y < static_cast<size_t>(i.height_); ++y) {
                                                     std::memcpy(&b[4 * W * y], &pixels[4 * w * y], 4 * w);
                                                   }
                                                 }),
                       r);
}

std::pair<bool, base::Status> Image::ReadPixels(gd::Graphics* graphics, std::span<uint8_t> pixels,
                                                image::Rectangle region) {
  State& s = state();
  std::lock_guard lock(s.backendsLock);
  if (!s.inFrame) return {false, {}};
  flushDeferred();
  if (!impl_->backend || !impl_->backend->backendImage) {
    std::memset(pixels.data(), 0, pixels.size());
    return {true, {}};
  }
  gd::PixelsArgs args[] = {{pixels, region.Add(impl_->regionWithPadding().Min)}};
  base::Status st = impl_->backend->backendImage->ReadPixels(graphics, args);
  if (!st) return {false, st};
  return {true, {}};
}

base::Result<std::string> Image::DumpScreenshot(gd::Graphics* graphics, std::string_view path, bool blackbg) {
  State& s = state();
  std::lock_guard lock(s.backendsLock);
  if (!s.inFrame) base::Fatal("atlas: DumpScreenshots must be called in between BeginFrame and EndFrame");
  if (!impl_->backend || !impl_->backend->backendImage) {
    return base::Fail("atlas: the image has no texture yet to dump");
  }
  return impl_->backend->backendImage->Dump(graphics, path, blackbg, image::Rect(0, 0, width_, height_));
}

}  // namespace engine::atlas
