// The shared stencil pages that path fills count coverage into: each path of
// a batch gets a region, packed in rows, tallest first.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/image.h"
#include "engine/image/rectangle.h"
#include "engine/vector/path.h"

namespace engine::vector {

struct atlasRegion {
  std::int64_t pathIndex = 0;
  std::int64_t imageIndex = 0;
  image::Rectangle imageBounds;
};

// A stencil sub-image: a view's image (no allocation) or an ordinary
// sub-image kept alive by `held`.
struct stencilImage {
  Image* image = nullptr;
  std::shared_ptr<Image> held;
};

struct atlas {
  std::vector<image::Rectangle> pathBounds;     // render rectangles, by path index
  std::vector<atlasRegion> regions;             // in packing order
  std::vector<std::int64_t> regionIndexByPath;  // -1 where a path has none
  std::vector<image::Point> pageExtents;
  std::vector<std::unique_ptr<Image>> stencilImages;
  std::unique_ptr<Image> warmupImage;

  void setPaths(image::Rectangle dstBounds, const std::vector<std::unique_ptr<Path>>& paths, std::size_t pathCount,
                bool antialias, const std::vector<image::Rectangle>& bounds);
  stencilImage stencilBufferImageAt(std::int64_t pathIndex, bool antialias, int half, std::array<ImageView, 2>* views);
  void trimMemory();
  void prepareRegion(image::Rectangle dstBounds, image::Rectangle region, std::int64_t n, bool antialias);
};

// The page side for a size: 16 below 16, else the ceiling of the smallest
// power of 1.5 not below it (18, 26, 39, 58, 87, 130, ...).
std::int64_t roundUpAtlasSize(std::int64_t size);

// The largest page side for a destination: 4093 or its larger side.
std::int64_t atlasPageLimit(image::Rectangle dstBounds);

}  // namespace engine::vector
