#include "engine/text/v2/face.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "base/fatal.h"
#include "engine/text/v2/transient_arena.h"

namespace engine::text {
namespace {

// Sets tag's value in a list sorted by tag; true when the list changed. A
// NaN value always counts as a change.
template <typename V>
bool setSorted(std::vector<std::pair<Tag, V>>& list, Tag tag, V value) {
  auto it = list.begin();
  while (it != list.end() && it->first < tag) ++it;
  if (it != list.end() && it->first == tag) {
    if (it->second == value) return false;
    it->second = value;
    return true;
  }
  list.insert(it, {tag, value});
  return true;
}

template <typename V>
bool removeSorted(std::vector<std::pair<Tag, V>>& list, Tag tag) {
  auto it = list.begin();
  while (it != list.end() && it->first < tag) ++it;
  if (it == list.end() || it->first != tag) return false;
  list.erase(it);
  return true;
}

void appendLE32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

template <typename V>
std::string_view ensureString(const std::vector<std::pair<Tag, V>>& list, std::string& kept) {
  if (!kept.empty() || list.empty()) return kept;
  kept.reserve(8 * list.size());
  for (const auto& [tag, value] : list) {
    appendLE32(kept, tag.Value());
    appendLE32(kept, std::bit_cast<uint32_t>(value));
  }
  return kept;
}

}  // namespace

std::string Tag::String() const {
  return {static_cast<char>(value_ >> 24), static_cast<char>(value_ >> 16), static_cast<char>(value_ >> 8),
          static_cast<char>(value_)};
}

uint64_t float64CacheBits(double v) {
  if (v == 0) return 0;
  if (std::isnan(v)) return 0x7FF0000000000001;
  return std::bit_cast<uint64_t>(v);
}

void GoTextFace::SetVariation(Tag tag, float value) {
  if (setSorted(variations_, tag, value)) variationsString_.clear();
}

void GoTextFace::RemoveVariation(Tag tag) {
  if (removeSorted(variations_, tag)) variationsString_.clear();
}

void GoTextFace::SetFeature(Tag tag, uint32_t value) {
  if (setSorted(features_, tag, value)) featuresString_.clear();
}

void GoTextFace::RemoveFeature(Tag tag) {
  if (removeSorted(features_, tag)) featuresString_.clear();
}

std::string_view GoTextFace::ensureVariationsString() const { return ensureString(variations_, variationsString_); }

std::string_view GoTextFace::ensureFeaturesString() const { return ensureString(features_, featuresString_); }

std::pair<goTextOutputCacheKey, bool> GoTextFace::outputCacheKey(std::string_view text) const {
  goTextOutputCacheKey key;
  key.text = text;
  key.direction = Direction;
  key.sizeBits = float64CacheBits(Size);
  key.language = Language.String();
  key.script = Script;
  key.variations = ensureVariationsString();
  key.features = ensureFeaturesString();
  const bool cacheable = text.size() <= goTextOutputCacheKey::kInlineTextSize || !isTransientString(text);
  return {key, cacheable};
}

text::Script GoTextFace::gScript() const { return Script.IsSet() ? Script : Language.LikelyScript(); }

GoTextFaceSource& GoTextFace::source() const {
  if (Source == nullptr) base::Fatal("text: a GoTextFace must have a Source");
  return *Source;
}

text::Metrics GoTextFace::Metrics() const { return source().metrics(Size); }

}  // namespace engine::text
