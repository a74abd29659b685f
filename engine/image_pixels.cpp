// Whole colours and raw pixels in and out of an image.
#include <fmt/format.h>

#include "base/fatal.h"
#include "engine/image.h"
#include "engine/internal/ui/image.h"

namespace engine {

void Image::Fill(Color c) {
  copyCheck();
  if (isDisposed()) return;
  invokeUsageCallbacks();
  updateAccessTime();
  image_->Fill(static_cast<float>(c.R) / 65535.f, static_cast<float>(c.G) / 65535.f,
               static_cast<float>(c.B) / 65535.f, static_cast<float>(c.A) / 65535.f, adjustedBounds());
}

void Image::ReadPixels(std::span<uint8_t> pixels) {
  if (isDisposed()) base::Fatal("engine: the image is already disposed");
  const size_t want = static_cast<size_t>(4 * bounds_.Dx() * bounds_.Dy());
  if (pixels.size() != want) {
    base::Fatal(fmt::format("engine: len(pixels) must be {} but {} at ReadPixels", want, pixels.size()));
  }
  invokeUsageCallbacks();
  image_->ReadPixels(pixels, adjustedBounds());
}

RGBA Image::At(int64_t x, int64_t y) {
  if (isDisposed() || x < bounds_.Min.X || x >= bounds_.Max.X || y < bounds_.Min.Y || y >= bounds_.Max.Y) return {};
  invokeUsageCallbacks();
  auto [px, py] = adjustPosition(x, y);
  std::array<uint8_t, 4> b{};
  image_->ReadPixels(b, image::Rect(px, py, px + 1, py + 1));
  return {b[0], b[1], b[2], b[3]};
}

Color Image::RGBA64At(int64_t x, int64_t y) { return ColorFromRGBA(At(x, y)); }

void Image::Set(int64_t x, int64_t y, Color c) {
  copyCheck();
  if (isDisposed()) return;
  invokeUsageCallbacks();
  updateAccessTime();
  if (x < bounds_.Min.X || x >= bounds_.Max.X || y < bounds_.Min.Y || y >= bounds_.Max.Y) return;
  auto [px, py] = adjustPosition(x, y);
  const std::array<uint8_t, 4> b = {static_cast<uint8_t>(c.R >> 8), static_cast<uint8_t>(c.G >> 8),
                                    static_cast<uint8_t>(c.B >> 8), static_cast<uint8_t>(c.A >> 8)};
  originalImage()->image_->WritePixels(b, image::Rect(px, py, px + 1, py + 1));
}

void Image::WritePixels(std::span<const uint8_t> pixels) {
  copyCheck();
  if (isDisposed()) return;
  invokeUsageCallbacks();
  image_->WritePixels(pixels, adjustedBounds());
}

namespace {

image::Rectangle NewRect(image::Rectangle r, const NewImageFromImageOptions* options) {
  if (options != nullptr && options->PreserveBounds) return r;
  return image::Rect(0, 0, r.Dx(), r.Dy());
}

NewImageOptions CreateOptions(const NewImageFromImageOptions* options) {
  return {options != nullptr && options->Unmanaged, false};
}

}  // namespace

std::unique_ptr<Image> NewImageFromImageWithOptions(Image* src, const NewImageFromImageOptions* options) {
  const image::Rectangle r = src->Bounds();
  const NewImageOptions create = CreateOptions(options);
  auto img = NewImageWithOptions(NewRect(r, options), &create);
  DrawImageOptions o;
  // The quad starts at the origin of the new image's space; with the
  // picture's rectangle kept, that space starts at the picture's corner.
  if (options != nullptr && options->PreserveBounds) {
    o.GeoM.Translate(static_cast<double>(r.Min.X), static_cast<double>(r.Min.Y));
  }
  img->DrawImage(src, &o);
  return img;
}

std::unique_ptr<Image> NewImageFromPixelsWithOptions(image::Rectangle rect, std::span<const uint8_t> pixels,
                                                     const NewImageFromImageOptions* options) {
  const NewImageOptions create = CreateOptions(options);
  auto img = NewImageWithOptions(NewRect(rect, options), &create);
  img->WritePixels(pixels);
  return img;
}

}  // namespace engine
