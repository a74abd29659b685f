#include "engine/text/v2/internal/textutil/textutil.h"

#include <unicode/uchar.h>

#include "base/utf8.h"

namespace engine::text::textutil {
namespace {

bool isBreak(char32_t c) {
  switch (u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_LINE_BREAK)) {
    case U_LB_MANDATORY_BREAK:
    case U_LB_CARRIAGE_RETURN:
    case U_LB_LINE_FEED:
    case U_LB_NEXT_LINE:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::size_t LineLength(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const base::DecodedRune r = base::DecodeRune(text.substr(i));
    i += r.width;
    if (!isBreak(r.rune)) continue;
    // CR LF is one break; a lone CR breaks by itself.
    if (r.rune == U'\r' && i < text.size() && text[i] == '\n') ++i;
    return i;
  }
  return i;
}

std::string_view TrimTailingLineBreak(std::string_view s) {
  if (s.empty()) return s;
  if (s.ends_with("\r\n")) return s.substr(0, s.size() - 2);
  // The last character starts at the last byte that is not a continuation
  // byte; a break character is at most three bytes long.
  std::size_t start = s.size() - 1;
  while (start > 0 && s.size() - start < 4 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
  const base::DecodedRune r = base::DecodeRune(s.substr(start));
  if (start + r.width != s.size() || !isBreak(r.rune)) return s;
  return s.substr(0, start);
}

}  // namespace engine::text::textutil
