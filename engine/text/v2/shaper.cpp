#include "engine/text/v2/shaper.h"

#include <algorithm>

namespace engine::text {
namespace {

hb_font_t* newFont(hb_face_t* face, std::span<const std::pair<Tag, float>> variations) {
  hb_font_t* f = hb_font_create(face);
  std::vector<hb_variation_t> v;
  v.reserve(variations.size());
  for (const auto& [tag, value] : variations) v.push_back({tag.Value(), value});
  hb_font_set_variations(f, v.data(), static_cast<unsigned>(v.size()));
  return f;
}

}  // namespace

shaper::shaper(hb_face_t* face) : face_(hb_face_reference(face)), buffer_(hb_buffer_create()) {}

shaper::~shaper() {
  for (font& f : fonts_) {
    hb_font_destroy(f.units);
    hb_font_destroy(f.sized);
  }
  hb_buffer_destroy(buffer_);
  hb_face_destroy(face_);
}

const shaper::font& shaper::fontFor(std::string_view variationsString,
                                    std::span<const std::pair<Tag, float>> variations) {
  auto it = std::find_if(fonts_.begin(), fonts_.end(), [&](const font& f) { return f.variations == variationsString; });
  if (it != fonts_.end()) {
    std::rotate(it, it + 1, fonts_.end());
    return fonts_.back();
  }
  if (fonts_.size() == kFontCacheSize) {
    hb_font_destroy(fonts_.front().units);
    hb_font_destroy(fonts_.front().sized);
    fonts_.erase(fonts_.begin());
  }
  fonts_.push_back({std::string(variationsString), newFont(face_, variations), newFont(face_, variations)});
  return fonts_.back();
}

}  // namespace engine::text
