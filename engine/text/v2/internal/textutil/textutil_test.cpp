#include "engine/text/v2/internal/textutil/textutil.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine::text::textutil {
namespace {

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t n = LineLength(text);
    lines.push_back(text.substr(0, n));
    text.remove_prefix(n);
  }
  return lines;
}

TEST(LineLengthTest, SplitsAfterEveryHardBreak) {
  struct Case {
    std::string_view text;
    std::vector<std::string_view> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a\n"}},
      {"a\n\n", {"a\n", "\n"}},
      {"\n", {"\n"}},
      {"a\r\nb", {"a\r\n", "b"}},
      {"a\rb", {"a\r", "b"}},
      {"a\r\rb", {"a\r", "\r", "b"}},
      {"a\vb\fc", {"a\v", "b\f", "c"}},
      {"a\u2028b\u2029c\u0085d", {"a\u2028", "b\u2029", "c\u0085", "d"}},
      {"a b\tc", {"a b\tc"}},  // soft break opportunities do not end lines
      {"ab\nc", {"ab\n", "c"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Lines(c.text), c.lines) << c.text;
}

TEST(LineLengthTest, InvalidBytesAreOrdinaryCharacters) {
  EXPECT_EQ(Lines("\xff\n\xc3"), (std::vector<std::string_view>{"\xff\n", "\xc3"}));
}

TEST(TrimTailingLineBreakTest, RemovesOneBreak) {
  struct Case {
    std::string_view in, out;
  };
  const Case cases[] = {
      {"", ""},           {"a", "a"},           {"a\n", "a"},         {"a\n\n", "a\n"},
      {"a\r\n", "a"},     {"a\r", "a"},         {"a\n\r", "a\n"},     {"\n", ""},
      {"a\v", "a"},       {"a\f", "a"},         {"a\u2028", "a"},     {"a\u2029", "a"},
      {"a\u0085", "a"},   {"a ", "a "},         {"a\t", "a\t"},       {"\u00e9", "\u00e9"},
      {"a\x85", "a\x85"},  // a stray continuation byte is not NEL
  };
  for (const Case& c : cases) EXPECT_EQ(TrimTailingLineBreak(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace engine::text::textutil
