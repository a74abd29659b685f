// The image object behind every engine image: a base image and, built on
// demand, downscaled copies of it (level n is 1/2^n the size). A draw that
// minifies its source strongly samples the matching level, which keeps
// minified sprites free of aliasing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "base/error.h"
#include "engine/image/rectangle.h"
#include "engine/internal/atlas/image.h"
#include "engine/internal/buffered/image.h"
#include "engine/internal/graphicsdriver/graphics.h"
#include "engine/internal/graphicsdriver/triangle_draw.h"

namespace engine::mipmap {

namespace gd = graphicsdriver;

// The level for one triangle side, from its destination and source lengths;
// 0 to 6.
int mipmapLevelFromDistance(float dx0, float dy0, float dx1, float dy1, float sx0, float sy0, float sx1, float sy1);

// The size of level n: halved n times, 0 once a halving gives 0.
int64_t sizeForLevel(int64_t x, int level);

class Mipmap {
 public:
  Mipmap(int64_t width, int64_t height, atlas::ImageType type);

  // With skipMipmap clear, a draw whose first source can have levels samples
  // the level chosen from the draw's scale; the vertex list may be changed.
  void DrawTriangles(const gd::TriangleDraw<Mipmap, atlas::Shader>& draw);
  void WritePixels(std::span<const uint8_t> pix, image::Rectangle region);
  void GaussianBlur(Mipmap* src, float sigma, image::Rectangle srcRegion, image::Rectangle dstRegion);
  std::pair<bool, base::Status> ReadPixels(gd::Graphics* graphics, std::span<uint8_t> pixels,
                                           image::Rectangle region);
  base::Result<std::string> DumpScreenshot(gd::Graphics* graphics, std::string_view name, bool blackbg);
  void PrepareAsSource();
  void PrepareForRepeatedWrites();
  void Deallocate();

  int64_t width() const { return width_; }
  int64_t height() const { return height_; }
  buffered::Image& base() { return *orig_; }
  // The image of level n if it has been built, for diagnostics and tests.
  buffered::Image* builtLevel(int n) const;

 private:
  // Level numbers stored; levels above 6 are never chosen.
  static constexpr int kMaxStoredLevel = 31;

  struct imageWithDirtyFlag {
    bool present = false;
    std::unique_ptr<buffered::Image> img;  // absent when the level cannot exist
    bool dirty = false;
  };

  buffered::Image* level(int n);
  void markDirty();

  int64_t width_, height_;
  atlas::ImageType imageType_;
  std::unique_ptr<buffered::Image> orig_;
  std::array<imageWithDirtyFlag, kMaxStoredLevel + 1> imgs_;
  std::array<float, 48> quad_{};
};

}  // namespace engine::mipmap
