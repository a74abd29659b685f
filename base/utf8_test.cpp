#include "base/utf8.h"

#include <gtest/gtest.h>

namespace base {
namespace {

struct Case {
  std::string_view bytes;
  char32_t rune;
  std::size_t width;
};

TEST(DecodeRune, ValidSequencesAtTheirBoundaries) {
  const Case cases[] = {
      {"a", U'a', 1},
      {std::string_view("\0", 1), 0, 1},
      {"\x7f", 0x7F, 1},
      {"\xc2\x80", 0x80, 2},
      {"\xdf\xbf", 0x7FF, 2},
      {"\xe0\xa0\x80", 0x800, 3},
      {"\xed\x9f\xbf", 0xD7FF, 3},
      {"\xee\x80\x80", 0xE000, 3},
      {"\xef\xbf\xbd", 0xFFFD, 3},
      {"\xef\xbf\xbf", 0xFFFF, 3},
      {"\xf0\x90\x80\x80", 0x10000, 4},
      {"\xf4\x8f\xbf\xbf", 0x10FFFF, 4},
      {"\xc3\xa9xyz", 0xE9, 2},  // only the first code point is taken
  };
  for (const Case& c : cases) {
    DecodedRune d = DecodeRune(c.bytes);
    EXPECT_EQ(d.rune, c.rune) << ::testing::PrintToString(c.bytes);
    EXPECT_EQ(d.width, c.width) << ::testing::PrintToString(c.bytes);
  }
}

TEST(DecodeRune, InvalidInputConsumesOneByte) {
  const std::string_view cases[] = {
      "\x80",              // continuation without a lead
      "\xc0\x80",          // overlong NUL
      "\xc1\xbf",          // overlong
      "\xe0\x9f\xbf",      // overlong three-byte form
      "\xed\xa0\x80",      // surrogate half
      "\xf0\x8f\xbf\xbf",  // overlong four-byte form
      "\xf4\x90\x80\x80",  // past U+10FFFF
      "\xf5\x80\x80\x80",  // lead byte that never starts a sequence
      "\xff",
      "\xe2\x82",          // cut short
      "\xe2\x28\xa1",      // second byte is not a continuation
      "\xf0\x9f\x98\x28",  // last byte is not a continuation
  };
  for (std::string_view bytes : cases) {
    DecodedRune d = DecodeRune(bytes);
    EXPECT_EQ(d.rune, kRuneError) << ::testing::PrintToString(bytes);
    EXPECT_EQ(d.width, 1u) << ::testing::PrintToString(bytes);
  }
}

TEST(DecodeRune, EmptyInputConsumesNothing) {
  DecodedRune d = DecodeRune("");
  EXPECT_EQ(d.rune, kRuneError);
  EXPECT_EQ(d.width, 0u);
}

}  // namespace
}  // namespace base
