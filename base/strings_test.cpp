#include "base/strings.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(TrimSpace, RemovesUnicodeWhiteSpace) {
  struct Case {
    std::string_view in, out;
  };
  const Case cases[] = {
      {"  Display 2 \t\n", "Display 2"},
      {"\u00A0\u3000Name\u2003\u0085", "Name"},
      {"\v\f\r", ""},
      {"a b", "a b"},
      {"\xFF x \xFF", "\xFF x \xFF"},  // broken bytes are not white space
      {"é ", "é"},
  };
  for (const Case& c : cases) EXPECT_EQ(TrimSpace(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace base
