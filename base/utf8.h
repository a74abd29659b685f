// UTF-8 decoding with the usual replacement rule: a byte that does not start
// a valid, shortest-form sequence of a scalar value decodes as U+FFFD and
// consumes exactly one byte, so text from files and peers never stalls or
// swallows its neighbours.
#pragma once

#include <cstddef>
#include <string_view>

namespace base {

inline constexpr char32_t kRuneError = U'\uFFFD';

struct DecodedRune {
  char32_t rune;
  std::size_t width;  // bytes consumed; 0 only for empty input
};

// Decodes the first code point of text. Invalid input gives {kRuneError, 1};
// empty input gives {kRuneError, 0}.
DecodedRune DecodeRune(std::string_view text);

}  // namespace base
