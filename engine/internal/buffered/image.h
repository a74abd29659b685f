// The buffered image: one atlas image plus two savings. Single-pixel writes
// are gathered and reach the GPU as one batched draw; the first read-back
// keeps a CPU copy of the whole image that serves later reads until the
// image is drawn to again.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/error.h"
#include "engine/image/rectangle.h"
#include "engine/internal/atlas/image.h"
#include "engine/internal/buffered/dots.h"
#include "engine/internal/graphicsdriver/graphics.h"
#include "engine/internal/graphicsdriver/triangle_draw.h"

namespace engine::atlas {
class Shader;
}

namespace engine::buffered {

namespace gd = graphicsdriver;

// Pending single pixels are flushed as a draw once this many wait.
inline constexpr size_t kMaxPendingDots = 10000;

class Image {
 public:
  // Nothing reaches the GPU until the image is used.
  Image(int64_t width, int64_t height, atlas::ImageType type);

  // (false, success) when the pixels are not available yet (outside a frame).
  std::pair<bool, base::Status> ReadPixels(gd::Graphics* graphics, std::span<uint8_t> pixels,
                                           image::Rectangle region);
  void WritePixels(std::span<const uint8_t> pix, image::Rectangle region);
  // Source vertices are relative to source 0; the list may be changed.
  void DrawTriangles(const gd::TriangleDraw<Image, atlas::Shader>& draw);
  void GaussianBlur(Image* src, float sigma, image::Rectangle srcRegion, image::Rectangle dstRegion);
  base::Result<std::string> DumpScreenshot(gd::Graphics* graphics, std::string_view name, bool blackbg);
  void PrepareAsSource();
  void PrepareForRepeatedWrites();
  // Releases the GPU storage and drops pending pixels and the CPU copy.
  void Deallocate();

  int64_t width() const { return width_; }
  int64_t height() const { return height_; }
  atlas::Image& atlasImage() { return *img_; }
  size_t pendingPixelCount() const { return dotsBuffer_.size(); }
  bool hasPixelCopy() const { return hasPixels_; }

 private:
  // Brings pending pixels to the GPU before the GPU sees the image.
  void syncPixelsIfNeeded();
  void dropPixels();

  std::shared_ptr<atlas::Image> img_;
  int64_t width_, height_;
  DotsBuffer dotsBuffer_;
  std::vector<uint8_t> pixels_;
  bool hasPixels_ = false;
  bool pixelsUnsynced_ = false;
  std::vector<float> dotVertices_;
  std::vector<uint32_t> dotIndices_;
};

}  // namespace engine::buffered
