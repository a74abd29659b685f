#include "base/error.h"

#include <gtest/gtest.h>

namespace base {
namespace {

Result<int> ParseSlot(int raw) {
  if (raw < 1 || raw > 3) return Failf("invalid slot {}", raw);
  return raw;
}

TEST(Error, WrapReadsContextThenCause) {
  Error cause("open profile_1.json: no such file or directory");
  Error wrapped = Wrap(cause, "read profile {}", 1);
  EXPECT_EQ(wrapped.Text(), "read profile 1: open profile_1.json: no such file or directory");
  EXPECT_EQ(Wrap(wrapped, "load").Text(),
            "load: read profile 1: open profile_1.json: no such file or directory");
  EXPECT_TRUE(wrapped.Is("open profile_1.json: no such file or directory"));
  EXPECT_FALSE(wrapped.Is("load"));
  EXPECT_EQ(fmt::format("{}", wrapped), wrapped.Text());
}

TEST(Error, ResultCarriesValueOrError) {
  ASSERT_TRUE(ParseSlot(2).has_value());
  EXPECT_EQ(*ParseSlot(2), 2);
  auto bad = ParseSlot(7);
  ASSERT_FALSE(bad.has_value());
  EXPECT_EQ(bad.error().Text(), "invalid slot 7");
}

}  // namespace
}  // namespace base
