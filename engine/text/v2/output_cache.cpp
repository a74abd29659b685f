#include "engine/text/v2/output_cache.h"

#include <algorithm>

namespace engine::text {

storedOutputCacheKey::storedOutputCacheKey(const goTextOutputCacheKey& k)
    : direction(k.direction),
      sizeBits(k.sizeBits),
      language(k.language),
      script(k.script),
      variations(k.variations),
      features(k.features) {
  if (k.text.size() <= inlineText.size()) {
    std::copy(k.text.begin(), k.text.end(), inlineText.begin());
    inlineTextLength = static_cast<uint16_t>(k.text.size());
  } else {
    text = k.text;
  }
}

goTextOutputCacheKey storedOutputCacheKey::view() const {
  goTextOutputCacheKey k;
  k.text = text.empty() ? std::string_view(inlineText.data(), inlineTextLength) : std::string_view(text);
  k.direction = direction;
  k.sizeBits = sizeBits;
  k.language = language;
  k.script = script;
  k.variations = variations;
  k.features = features;
  return k;
}

}  // namespace engine::text
