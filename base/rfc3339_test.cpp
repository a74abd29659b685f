#include "base/rfc3339.h"

#include <gtest/gtest.h>

#include "base/testing/scoped_time_zone.h"

namespace base {
namespace {

constexpr long long kInstant = 1700000000;  // 2023-11-14 22:13:20 UTC

TEST(RFC3339, LocalTimeWithItsOffset) {
  struct Case {
    const char* tz;
    const char* text;
  };
  const Case cases[] = {
      {"UTC0", "2023-11-14T22:13:20Z"},
      {"XST-05:30", "2023-11-15T03:43:20+05:30"},  // POSIX zones count west as positive
      {"XST+03", "2023-11-14T19:13:20-03:00"},
      {"XST+00:30", "2023-11-14T21:43:20-00:30"},
  };
  for (const Case& c : cases) {
    testing::ScopedTimeZone zone(c.tz);
    EXPECT_EQ(FormatRFC3339(kInstant), c.text) << c.tz;
  }
}

TEST(RFC3339, PadsEveryField) {
  testing::ScopedTimeZone zone("UTC0");
  EXPECT_EQ(FormatRFC3339(0), "1970-01-01T00:00:00Z");
  EXPECT_EQ(FormatRFC3339(-62135596800), "0001-01-01T00:00:00Z");
}

}  // namespace
}  // namespace base
