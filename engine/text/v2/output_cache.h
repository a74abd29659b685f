// The shaped-output cache of a font source: shaped runs and glyph records per
// line of text and face settings.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/text/v2/cache.h"
#include "engine/text/v2/face.h"
#include "engine/text/v2/shaping.h"
#include "engine/text/v2/view_key.h"

namespace engine::text {

// The stored key owns its strings; a text of up to 128 bytes lives inline.
struct storedOutputCacheKey {
  explicit storedOutputCacheKey(const goTextOutputCacheKey& k);
  goTextOutputCacheKey view() const;

  std::string text;  // texts longer than the inline room
  Direction direction;
  uint64_t sizeBits;
  std::string language;
  Script script;
  std::string variations;
  std::string features;
  std::array<char, goTextOutputCacheKey::kInlineTextSize> inlineText{};
  uint16_t inlineTextLength = 0;
};

using outputCache =
    cache<storedOutputCacheKey, std::shared_ptr<const goTextOutputCacheValue>, viewKeyHash, viewKeyEq>;

}  // namespace engine::text
