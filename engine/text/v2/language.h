// Languages and scripts of text faces: BCP 47 language tags and ISO 15924
// script codes, validated and canonicalised by ICU.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/error.h"

namespace engine::text {

// An ISO 15924 script code such as "Latn"; the zero value means not set.
class Script {
 public:
  Script() = default;
  // Accepts a four-letter code that ICU knows, in any letter case.
  static base::Result<Script> Parse(std::string_view code);

  bool IsSet() const { return code_[0] != 0; }
  // The code in its canonical case ("Latn"); "Zzzz" when not set.
  std::string_view String() const;

  friend bool operator==(const Script&, const Script&) = default;

 private:
  std::array<char, 4> code_{};
};

// A BCP 47 language tag; the zero value is undetermined ("und").
class Language {
 public:
  Language() = default;
  // Accepts a well-formed tag and keeps its canonical form ("EN-us" gives
  // "en-US"); "und" is the zero value.
  static base::Result<Language> Parse(std::string_view tag);

  // The canonical tag, "und" for the zero value.
  std::string_view String() const { return tag_.empty() ? std::string_view("und") : tag_; }
  // The script the language is most likely written in, from the CLDR likely
  // subtags; not set for the zero value or when the data has none.
  Script LikelyScript() const;

  friend bool operator==(const Language&, const Language&) = default;

 private:
  std::string tag_;  // empty for "und"
};

}  // namespace engine::text
