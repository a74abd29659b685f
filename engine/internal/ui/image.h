// The engine-side image under every public image and under the frame's
// offscreen and screen images: a thin layer over the pipeline's image chain
// that remembers its size and kind, the blend of its last draw, and a
// callback run before every change of its pixels.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "base/error.h"
#include "engine/image/rectangle.h"
#include "engine/internal/atlas/image.h"
#include "engine/internal/atlas/shader.h"
#include "engine/internal/graphicsdriver/graphics.h"
#include "engine/internal/graphicsdriver/triangle_draw.h"
#include "engine/internal/mipmap/mipmap.h"

namespace engine::ui {

class UserInterface;

class Image {
 public:
  Image(UserInterface* ui, int64_t width, int64_t height, atlas::ImageType imageType);
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  // Releases the pixels' storage; the next use allocates again, empty.
  void Deallocate();
  void DrawTriangles(const graphicsdriver::TriangleDraw<Image, atlas::Shader>& draw);
  void GaussianBlur(Image* src, float sigma, image::Rectangle srcRegion, image::Rectangle dstRegion);
  // Premultiplied RGBA, 4 bytes a pixel.
  void WritePixels(std::span<const uint8_t> pixels, image::Rectangle region);
  // Fills the bytes with the region's premultiplied RGBA pixels. Outside a
  // frame the read waits for the next one. Failures end the run.
  void ReadPixels(std::span<uint8_t> pixels, image::Rectangle region);
  // Writes the image as a PNG file at a free name; inside a frame only.
  base::Result<std::string> DumpScreenshot(std::string_view name, bool blackbg);
  // Fills the region with a premultiplied colour.
  void Fill(float r, float g, float b, float a, image::Rectangle region);
  // Transparent black over the whole image.
  void clear();
  void PrepareAsSource();
  void PrepareForRepeatedWrites();

  // Runs before every change of the pixels; the frame sets it on offscreens.
  void setModifyCallback(std::function<void()> callback) { modifyCallback_ = std::move(callback); }

  int64_t width() const { return width_; }
  int64_t height() const { return height_; }
  atlas::ImageType imageType() const { return imageType_; }
  graphicsdriver::Blend lastBlend() const { return lastBlend_; }
  mipmap::Mipmap& mipmap() { return *mipmap_; }

 private:
  void modified() {
    if (modifyCallback_) modifyCallback_();
  }

  UserInterface* ui_;
  std::unique_ptr<mipmap::Mipmap> mipmap_;
  int64_t width_, height_;
  atlas::ImageType imageType_;
  graphicsdriver::Blend lastBlend_ = graphicsdriver::kBlendSourceOver;
  std::function<void()> modifyCallback_;
  std::array<float, 48> tmpVerticesForFill_{};
};

}  // namespace engine::ui
