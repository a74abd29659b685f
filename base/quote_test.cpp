#include "base/quote.h"

#include <gtest/gtest.h>

#include "base/unicode_print.h"

namespace base {
namespace {

struct Case {
  std::string_view text;
  std::string_view quoted;
};

TEST(Quote, EscapesWhatCannotBeSeen) {
  const Case cases[] = {
      {"", R"("")"},
      {"pulse", R"("pulse")"},
      {"say \"hi\" \\ bye", R"("say \"hi\" \\ bye")"},
      {"a\a\b\f\n\r\t\vz", R"("a\a\b\f\n\r\t\vz")"},
      {std::string_view("\0\x01\x1f\x7f", 4), R"("\x00\x01\x1f\x7f")"},
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\""},
      {"\xef\xbf\xbd", "\"\xef\xbf\xbd\""},    // a real replacement character is shown
      {"\xc2\x85", R"("\u0085")"},              // C1 control
      {"a\xc2\xa0z", R"("a\u00a0z")"},          // no-break space
      {"\xc2\xad", R"("\u00ad")"},              // soft hyphen
      {"\xe2\x80\x8b", R"("\u200b")"},          // zero-width space
      {"\xef\xbb\xbf", R"("\ufeff")"},          // byte-order mark
      {"\xee\x80\x80", R"("\ue000")"},          // private use
      {"\xf3\xa0\x80\x81", R"("\U000e0001")"},  // language tag
      {"\xf4\x8f\xbf\xbf", R"("\U0010ffff")"},  // unassigned
      {"\xff", R"("\xff")"},
      {"ok\xed\xa0\x80!", R"("ok\xed\xa0\x80!")"},  // each byte of a surrogate half
      {"\xe2\x82", R"("\xe2\x82")"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Quote(c.text), c.quoted) << ::testing::PrintToString(c.text);
  }
}

TEST(IsPrint, LettersMarksNumbersPunctuationSymbolsAndTheAsciiSpace) {
  struct PrintCase {
    char32_t rune;
    bool printable;
  };
  const PrintCase cases[] = {
      {U' ', true},       {U'~', true},       {0x1F, false},      {0x7F, false},
      {0xA0, false},      {0xA1, true},       {0xAC, true},       {0xAD, false},
      {0xAE, true},       {0x301, true},      {0x378, false},     {0x3000, false},
      {0x4E00, true},     {0xFFFD, true},     {0xFFFE, false},    {0x1F600, true},
      {0x1FBF0, true},    {0x31350, true},    {0xE000, false},    {0x10FFFF, false},
  };
  for (const PrintCase& c : cases) {
    EXPECT_EQ(IsPrint(c.rune), c.printable) << std::hex << static_cast<unsigned>(c.rune);
  }
}

}  // namespace
}  // namespace base
