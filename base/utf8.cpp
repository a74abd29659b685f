#include "base/utf8.h"

namespace base {
namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

DecodedRune DecodeRune(std::string_view text) {
  if (text.empty()) return {kRuneError, 0};
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char b0 = byte(0);
  if (b0 < 0x80) return {b0, 1};

  // Lead byte: sequence length and the allowed range of the second byte,
  // which rules out overlong forms, surrogates and values past U+10FFFF.
  std::size_t width;
  unsigned char lo = 0x80, hi = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    width = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    width = 3;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    width = 4;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    return {kRuneError, 1};
  }
  if (text.size() < width) return {kRuneError, 1};
  if (byte(1) < lo || byte(1) > hi) return {kRuneError, 1};
  for (std::size_t i = 2; i < width; ++i) {
    if (!IsContinuation(byte(i))) return {kRuneError, 1};
  }

  char32_t rune = b0 & (0x7F >> width);
  for (std::size_t i = 1; i < width; ++i) rune = (rune << 6) | (byte(i) & 0x3F);
  return {rune, width};
}

}  // namespace base
