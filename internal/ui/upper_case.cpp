#include "internal/ui/upper_case.h"

#include <unicode/uchar.h>

#include "base/utf8.h"

namespace lq::ui {
namespace {

void appendUTF8(std::string& out, char32_t r) {
  if (r < 0x80) {
    out.push_back(static_cast<char>(r));
  } else if (r < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (r >> 6)));
    out.push_back(static_cast<char>(0x80 | (r & 0x3F)));
  } else if (r < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (r >> 12)));
    out.push_back(static_cast<char>(0x80 | ((r >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (r & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (r >> 18)));
    out.push_back(static_cast<char>(0x80 | ((r >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((r >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (r & 0x3F)));
  }
}

char32_t upper(char32_t r) { return static_cast<char32_t>(u_toupper(static_cast<UChar32>(r))); }

}  // namespace

std::string_view upperCased(std::string_view text, std::string& scratch) {
  size_t i = 0;
  for (; i < text.size();) {
    const auto d = base::DecodeRune(text.substr(i));
    if (upper(d.rune) != d.rune && d.rune != base::kRuneError) break;
    i += d.width;
  }
  if (i == text.size()) return text;
  scratch.assign(text.substr(0, i));
  while (i < text.size()) {
    const auto d = base::DecodeRune(text.substr(i));
    if (d.rune == base::kRuneError) {
      scratch.append(text.substr(i, d.width));
    } else {
      appendUTF8(scratch, upper(d.rune));
    }
    i += d.width;
  }
  return scratch;
}

}  // namespace lq::ui
