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

TEST(RFC3339Nano, UTCWithTheFractionTrimmed) {
  using namespace std::chrono;
  const sys_seconds moment = sys_days{2025y / 3 / 7} + 13h + 5min + 9s;
  struct Case {
    system_clock::time_point when;
    const char* text;
  };
  const Case cases[] = {
      {moment, "2025-03-07T13:05:09Z"},
      {moment + milliseconds(120), "2025-03-07T13:05:09.12Z"},
      {moment + milliseconds(100), "2025-03-07T13:05:09.1Z"},
      {moment + nanoseconds(123456789), "2025-03-07T13:05:09.123456789Z"},
      {moment + nanoseconds(5), "2025-03-07T13:05:09.000000005Z"},
      {moment + microseconds(1), "2025-03-07T13:05:09.000001Z"},
      {sys_seconds{}, "1970-01-01T00:00:00Z"},
      {sys_seconds{} - nanoseconds(1), "1969-12-31T23:59:59.999999999Z"},
      {sys_seconds{} - milliseconds(1500), "1969-12-31T23:59:58.5Z"},
  };
  testing::ScopedTimeZone zone("XST-05:30");  // the local zone plays no part
  for (const Case& c : cases) {
    EXPECT_EQ(FormatRFC3339NanoUTC(c.when), c.text) << c.text;
  }
}

}  // namespace
}  // namespace base
