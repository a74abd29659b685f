// Test support for the shape renderer's display tests: pixel reads and
// pictures to look at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/image.h"

namespace lq::shapes::testing {

struct Pixels {
  int64_t w = 0, h = 0;
  std::vector<uint8_t> px;  // premultiplied RGBA rows

  engine::RGBA at(int64_t x, int64_t y) const {
    const size_t i = static_cast<size_t>(4 * (y * w + x));
    return {px[i], px[i + 1], px[i + 2], px[i + 3]};
  }
};

Pixels Read(engine::Image& img);
// Writes the image (enlarged `zoom` times) into the picture folder.
void WritePNG(const std::string& name, engine::Image& img, int zoom = 1);

}  // namespace lq::shapes::testing
