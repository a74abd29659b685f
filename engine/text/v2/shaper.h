// The HarfBuzz objects a font source shapes with: up to four fonts, one per
// set of variation coordinates (least recently used dropped first), and one
// reusable glyph buffer.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <hb.h>

#include "engine/text/v2/face.h"

namespace engine::text {

class shaper {
 public:
  static constexpr size_t kFontCacheSize = 4;

  // Two fonts with the same coordinates: one in font units for outlines, one
  // scaled to the size being shaped.
  struct font {
    std::string variations;  // the face's canonical variation string
    hb_font_t* units = nullptr;
    hb_font_t* sized = nullptr;
  };

  explicit shaper(hb_face_t* face);
  ~shaper();
  shaper(const shaper&) = delete;
  shaper& operator=(const shaper&) = delete;

  const font& fontFor(std::string_view variationsString, std::span<const std::pair<Tag, float>> variations);
  hb_buffer_t* buffer() { return buffer_; }

 private:
  hb_face_t* face_;
  std::vector<font> fonts_;  // most recently used last
  hb_buffer_t* buffer_;
};

}  // namespace engine::text
