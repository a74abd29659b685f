#include "base/strings.h"

#include "base/utf8.h"

namespace base {
namespace {

bool IsSpace(char32_t r) {
  switch (r) {
    case U'\t': case U'\n': case U'\v': case U'\f': case U'\r': case U' ':
    case U'\u0085': case U'\u00A0': case U'\u1680': case U'\u2028': case U'\u2029':
    case U'\u202F': case U'\u205F': case U'\u3000':
      return true;
    default:
      return r >= U'\u2000' && r <= U'\u200A';
  }
}

// Width of the white-space character that ends text, or 0.
std::size_t TrailingSpace(std::string_view text) {
  // A UTF-8 character is at most 4 bytes; find where the last one starts.
  for (std::size_t back = 1; back <= 4 && back <= text.size(); ++back) {
    unsigned char c = static_cast<unsigned char>(text[text.size() - back]);
    if ((c & 0xC0) == 0x80) continue;  // continuation byte
    DecodedRune r = DecodeRune(text.substr(text.size() - back));
    return r.width == back && IsSpace(r.rune) ? back : 0;
  }
  return 0;
}

}  // namespace

std::string_view TrimSpace(std::string_view text) {
  while (!text.empty()) {
    DecodedRune r = DecodeRune(text);
    if (!IsSpace(r.rune)) break;
    text.remove_prefix(r.width);
  }
  while (std::size_t n = TrailingSpace(text)) text.remove_suffix(n);
  return text;
}

}  // namespace base
