// Text faces: a font source at a size, in a writing direction, with a
// language, a script, font variations and OpenType features. A face is a
// plain value owned by its caller and must not be changed while another
// thread uses it; everything shared lives in its source.
#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/text/v2/glyph.h"
#include "engine/text/v2/language.h"
#include "engine/text/v2/source.h"

namespace engine::text {

enum Direction : int {
  DirectionHorizontalLTR = 0,
  DirectionHorizontalRTL = 1,
  // Lines run top to bottom; successive lines go left to right.
  DirectionVerticalLTR = 2,
  // Lines run top to bottom; successive lines go right to left.
  DirectionVerticalRTL = 3,
};

// Only the two horizontal values are horizontal; every other value counts
// as vertical.
inline bool isHorizontal(Direction d) { return d == DirectionHorizontalLTR || d == DirectionHorizontalRTL; }

// An OpenType tag, its first character in the most significant byte.
class Tag {
 public:
  constexpr Tag() = default;
  constexpr explicit Tag(uint32_t value) : value_(value) {}
  // Tag("wght").
  consteval Tag(const char (&s)[5])
      : value_(uint32_t(uint8_t(s[0])) << 24 | uint32_t(uint8_t(s[1])) << 16 | uint32_t(uint8_t(s[2])) << 8 |
               uint32_t(uint8_t(s[3]))) {}

  constexpr uint32_t Value() const { return value_; }
  // The four bytes as text, most significant first.
  std::string String() const;

  friend constexpr auto operator<=>(Tag, Tag) = default;

 private:
  uint32_t value_ = 0;
};

// Everything shaped output depends on. Texts of up to 128 bytes are kept
// inside the stored key; longer ones are copied when stored.
struct goTextOutputCacheKey {
  static constexpr size_t kInlineTextSize = 128;

  std::string_view text;
  Direction direction = DirectionHorizontalLTR;
  uint64_t sizeBits = 0;
  std::string_view language;
  Script script;
  std::string_view variations;
  std::string_view features;

  auto tie() const { return std::tuple(text, direction, sizeBits, language, script.String(), variations, features); }
};

// The interface through which layout reaches a face.
class Face {
 public:
  virtual ~Face() = default;
  virtual text::Metrics Metrics() const = 0;
  // The advance of one line in pixels along the face's direction.
  virtual double advance(std::string_view line) const = 0;
  // Appends one positioned glyph per shaped glyph of the line, laid out from
  // the pen position (originX, originY) in pixels.
  virtual void appendGlyphsForLine(std::vector<Glyph>& glyphs, std::string_view line, int64_t indexOffset,
                                   double originX, double originY) const = 0;
  virtual Direction direction() const = 0;
};

class GoTextFace final : public Face {
 public:
  std::shared_ptr<GoTextFaceSource> Source;  // required
  text::Direction Direction = DirectionHorizontalLTR;
  double Size = 0;  // the em size in pixels
  text::Language Language;
  text::Script Script;

  // Variations and features stay sorted by tag, each tag at most once.
  void SetVariation(Tag tag, float value);
  void RemoveVariation(Tag tag);
  void SetFeature(Tag tag, uint32_t value);
  void RemoveFeature(Tag tag);

  text::Metrics Metrics() const override;
  double advance(std::string_view line) const override;
  void appendGlyphsForLine(std::vector<Glyph>& glyphs, std::string_view line, int64_t indexOffset, double originX,
                           double originY) const override;
  text::Direction direction() const override { return Direction; }

  // --- Used inside the text layer ---
  const std::vector<std::pair<Tag, float>>& variations() const { return variations_; }
  const std::vector<std::pair<Tag, uint32_t>>& features() const { return features_; }
  // 8 bytes per entry in tag order: the tag, then the value's bits, both
  // little-endian. Built once per change of the list.
  std::string_view ensureVariationsString() const;
  std::string_view ensureFeaturesString() const;
  // The key of text's shaped output, and whether it may be cached: a long
  // text inside the registered transient arena may not.
  std::pair<goTextOutputCacheKey, bool> outputCacheKey(std::string_view text) const;
  // The script to shape with: the face's, else the language's likely one;
  // the zero value stands for unknown ("Zzzz").
  text::Script gScript() const;
  // The source; a face without one is a fatal error.
  GoTextFaceSource& source() const;

 private:
  std::vector<std::pair<Tag, float>> variations_;
  std::vector<std::pair<Tag, uint32_t>> features_;
  mutable std::string variationsString_;
  mutable std::string featuresString_;
};

// The bits of a size as a cache key: +0 and -0 give 0, every NaN one value.
uint64_t float64CacheBits(double v);

}  // namespace engine::text
