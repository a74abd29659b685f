#include "engine/internal/buffered/image.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <fmt/format.h>

#include "base/fatal.h"
#include "engine/internal/atlas/shader.h"
#include "engine/internal/graphics/vertex.h"

namespace engine::buffered {
namespace {

const std::array<image::Rectangle, 4> kWhiteRegions{image::Rect(0, 0, 3, 3)};

// A 3 x 3 opaque white image: every flushed pixel samples its centre texel,
// where no filtering can pull in an edge.
Image& whiteImage() {
  static Image* white = [] {
    auto* img = new Image(3, 3, atlas::ImageType::Regular);
    std::vector<uint8_t> pix(36, 0xff);
    img->WritePixels(pix, image::Rect(0, 0, 3, 3));
    return img;
  }();
  return *white;
}

}  // namespace

Image::Image(int64_t width, int64_t height, atlas::ImageType type)
    : img_(atlas::NewImage(width, height, type)), width_(width), height_(height) {}

void Image::dropPixels() {
  std::vector<uint8_t>().swap(pixels_);
  hasPixels_ = false;
}

void Image::syncPixelsIfNeeded() {
  if (pixelsUnsynced_) {
    for (const Dot& d : dotsBuffer_.dots()) std::memcpy(&pixels_[4 * (d.y * width_ + d.x)], d.color.data(), 4);
    dotsBuffer_.Clear();
    img_->WritePixels(pixels_, image::Rect(0, 0, width_, height_));
    pixelsUnsynced_ = false;
    return;
  }
  if (dotsBuffer_.empty()) return;

  const size_t n = dotsBuffer_.size();
  constexpr size_t kQuadFloats = 4 * graphics::kVertexFloatCount;
  dotVertices_.resize(n * kQuadFloats);
  dotIndices_.resize(n * 6);
  for (size_t k = 0; k < n; ++k) {
    const Dot& d = dotsBuffer_.dots()[k];
    const float x = static_cast<float>(d.x), y = static_cast<float>(d.y);
    const float c[4] = {d.color[0] / 255.0f, d.color[1] / 255.0f, d.color[2] / 255.0f, d.color[3] / 255.0f};
    const float corners[4][4] = {{x, y, 1, 1}, {x + 1, y, 2, 1}, {x, y + 1, 1, 2}, {x + 1, y + 1, 2, 2}};
    for (size_t j = 0; j < 4; ++j) {
      float* v = &dotVertices_[kQuadFloats * k + graphics::kVertexFloatCount * j];
      std::copy(corners[j], corners[j] + 4, v);
      std::copy(c, c + 4, v + 4);
      std::fill(v + 8, v + graphics::kVertexFloatCount, 0.0f);
    }
    const uint32_t b = static_cast<uint32_t>(4 * k);
    const uint32_t idx[6] = {b, b + 1, b + 2, b + 1, b + 2, b + 3};
    std::copy(idx, idx + 6, &dotIndices_[6 * k]);
  }
  img_->DrawTriangles({.sources = {&whiteImage().atlasImage()},
                       .vertices = dotVertices_,
                       .indices = dotIndices_,
                       .blend = gd::kBlendCopy,
                       .dstRegion = image::Rect(0, 0, width_, height_),
                       .srcRegions = kWhiteRegions,
                       .shader = atlas::NearestFilterShader()});
  dotsBuffer_.Clear();
}

std::pair<bool, base::Status> Image::ReadPixels(gd::Graphics* graphics, std::span<uint8_t> pixels,
                                                image::Rectangle region) {
  if (region.Dx() == 1 && region.Dy() == 1) {
    if (const Dot* d = dotsBuffer_.Find(region.Min.X, region.Min.Y)) {
      std::memcpy(pixels.data(), d->color.data(), std::min<size_t>(4, pixels.size()));
      return {true, {}};
    }
  }
  if (!hasPixels_) {
    std::vector<uint8_t> buf(static_cast<size_t>(4 * width_ * height_));
    auto [ok, err] = img_->ReadPixels(graphics, buf, image::Rect(0, 0, width_, height_));
    if (!err) return {false, err};
    if (!ok) return {false, {}};
    pixels_ = std::move(buf);
    hasPixels_ = true;
  }
  if (!dotsBuffer_.empty()) {
    for (const Dot& d : dotsBuffer_.dots()) std::memcpy(&pixels_[4 * (d.y * width_ + d.x)], d.color.data(), 4);
    dotsBuffer_.Clear();
    pixelsUnsynced_ = true;
  }
  const size_t row = static_cast<size_t>(4 * region.Dx());
  for (int64_t j = 0; j < region.Dy(); ++j) {
    std::memcpy(&pixels[row * j], &pixels_[4 * ((region.Min.Y + j) * width_ + region.Min.X)], row);
  }
  return {true, {}};
}

void Image::WritePixels(std::span<const uint8_t> pix, image::Rectangle region) {
  const size_t want = static_cast<size_t>(4 * region.Dx() * region.Dy());
  if (pix.size() != want) base::Fatal(fmt::format("buffered: len(pix) was {} but must be {}", pix.size(), want));

  if (region.Dx() == 1 && region.Dy() == 1) {
    std::array<uint8_t, 4> c;
    std::copy(pix.begin(), pix.begin() + 4, c.begin());
    if (hasPixels_) {
      std::memcpy(&pixels_[4 * (region.Min.Y * width_ + region.Min.X)], c.data(), 4);
      pixelsUnsynced_ = true;
      return;
    }
    dotsBuffer_.Set(region.Min.X, region.Min.Y, c);
    if (dotsBuffer_.size() >= kMaxPendingDots) syncPixelsIfNeeded();
    return;
  }

  if (hasPixels_) {
    const size_t row = static_cast<size_t>(4 * region.Dx());
    for (int64_t j = 0; j < region.Dy(); ++j) {
      std::memcpy(&pixels_[4 * ((region.Min.Y + j) * width_ + region.Min.X)], &pix[row * j], row);
    }
  }
  // The rectangle overwrites any pending pixel inside it.
  dotsBuffer_.RemoveIn(region);
  img_->WritePixels(pix, region);
}

void Image::DrawTriangles(const gd::TriangleDraw<Image, atlas::Shader>& draw) {
  std::array<atlas::Image*, 4> atlasSrcs{};
  for (size_t i = 0; i < 4; ++i) {
    Image* src = draw.sources[i];
    if (src == this) base::Fatal("buffered: Image.DrawTriangles: source images must be different from the receiver");
    if (src == nullptr) continue;
    src->syncPixelsIfNeeded();
    atlasSrcs[i] = src->img_.get();
  }
  syncPixelsIfNeeded();
  img_->DrawTriangles(draw.Passed(atlasSrcs, draw.shader));
  dropPixels();
}

void Image::GaussianBlur(Image* src, float sigma, image::Rectangle srcRegion, image::Rectangle dstRegion) {
  if (src == this) base::Fatal("buffered: Image.GaussianBlur: source image must be different from the receiver");
  src->syncPixelsIfNeeded();
  syncPixelsIfNeeded();
  img_->GaussianBlur(src->img_.get(), sigma, srcRegion, dstRegion);
  dotsBuffer_.Clear();
  dropPixels();
  pixelsUnsynced_ = false;
}

base::Result<std::string> Image::DumpScreenshot(gd::Graphics* graphics, std::string_view name, bool blackbg) {
  syncPixelsIfNeeded();
  return img_->DumpScreenshot(graphics, name, blackbg);
}

void Image::Deallocate() {
  img_->Deallocate();
  dotsBuffer_.Clear();
  dropPixels();
  pixelsUnsynced_ = false;
}

}  // namespace engine::buffered
