#include "engine/text/v2/language.h"

#include <string>

#include <unicode/uchar.h>
#include <unicode/uloc.h>
#include <unicode/uscript.h>

#include "base/quote.h"

namespace engine::text {

base::Result<Script> Script::Parse(std::string_view code) {
  const std::string c(code);
  if (c.size() == 4) {
    // ICU also takes long names ("Latin"); only the four-letter code is a
    // script code.
    const int32_t v = u_getPropertyValueEnum(UCHAR_SCRIPT, c.c_str());
    const char* shortName = v == UCHAR_INVALID_CODE ? nullptr : uscript_getShortName(static_cast<UScriptCode>(v));
    if (shortName != nullptr && std::string_view(shortName).size() == 4) {
      Script s;
      for (int i = 0; i < 4; ++i) s.code_[i] = shortName[i];
      return s;
    }
  }
  return base::Failf("text: unknown script code {}", base::Quote(code));
}

std::string_view Script::String() const {
  return IsSet() ? std::string_view(code_.data(), code_.size()) : std::string_view("Zzzz");
}

base::Result<Language> Language::Parse(std::string_view tag) {
  const std::string in(tag);
  char locale[ULOC_FULLNAME_CAPACITY];
  int32_t parsed = 0;
  UErrorCode err = U_ZERO_ERROR;
  uloc_forLanguageTag(in.c_str(), locale, sizeof locale, &parsed, &err);
  if (U_FAILURE(err) || in.empty() || parsed != static_cast<int32_t>(in.size())) {
    return base::Failf("text: malformed language tag {}", base::Quote(tag));
  }
  char canonical[ULOC_FULLNAME_CAPACITY];
  err = U_ZERO_ERROR;
  uloc_toLanguageTag(locale, canonical, sizeof canonical, /*strict=*/true, &err);
  if (U_FAILURE(err)) return base::Failf("text: malformed language tag {}", base::Quote(tag));
  Language l;
  if (std::string_view(canonical) != "und") l.tag_ = canonical;
  return l;
}

Script Language::LikelyScript() const {
  if (tag_.empty()) return {};
  char locale[ULOC_FULLNAME_CAPACITY];
  char maximized[ULOC_FULLNAME_CAPACITY];
  char script[ULOC_SCRIPT_CAPACITY];
  UErrorCode err = U_ZERO_ERROR;
  uloc_forLanguageTag(tag_.c_str(), locale, sizeof locale, nullptr, &err);
  uloc_addLikelySubtags(locale, maximized, sizeof maximized, &err);
  const int32_t n = uloc_getScript(maximized, script, sizeof script, &err);
  if (U_FAILURE(err) || n != 4) return {};
  auto s = Script::Parse(std::string_view(script, 4));
  return s ? *s : Script{};
}

}  // namespace engine::text
