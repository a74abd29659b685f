#include "base/duration.h"

#include <chrono>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "base/testing/alloc_counter.h"

namespace base {
namespace {

using std::chrono::hours;
using std::chrono::microseconds;
using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::nanoseconds;
using std::chrono::seconds;

struct Case {
  nanoseconds d;
  const char* text;
};

TEST(Duration, CompactUnitForm) {
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  const Case cases[] = {
      {nanoseconds(0), "0s"},
      {nanoseconds(1), "1ns"},
      {nanoseconds(999), "999ns"},
      {microseconds(1), "1\u00b5s"},
      {nanoseconds(1'500), "1.5\u00b5s"},
      {microseconds(750), "750\u00b5s"},
      {microseconds(61'245), "61.245ms"},
      {milliseconds(50), "50ms"},
      {nanoseconds(12'345'678), "12.345678ms"},
      {nanoseconds(999'999'999), "999.999999ms"},
      {seconds(1), "1s"},
      {milliseconds(1'250), "1.25s"},
      {nanoseconds(1'000'000'001), "1.000000001s"},
      {seconds(61), "1m1s"},
      {minutes(2), "2m0s"},
      {hours(1), "1h0m0s"},
      {hours(1) + minutes(2) + milliseconds(3'500), "1h2m3.5s"},
      {hours(100), "100h0m0s"},
      {-nanoseconds(1), "-1ns"},
      {-milliseconds(1'500), "-1.5s"},
      {-microseconds(750), "-750\u00b5s"},
      {nanoseconds(kMax), "2562047h47m16.854775807s"},
      {nanoseconds(kMin), "-2562047h47m16.854775808s"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatDuration(c.d), c.text) << c.d.count() << "ns";
  }
}

TEST(Duration, WritingIntoABufferAllocatesNothing) {
  char text[kMaxDurationText];
  testing::AllocationProbe probe;
  std::size_t n = FormatDurationTo(nanoseconds(std::numeric_limits<std::int64_t>::min()), text);
  EXPECT_EQ(probe.Count(), 0u);
  EXPECT_EQ(std::string_view(text, n), "-2562047h47m16.854775808s");
}

}  // namespace
}  // namespace base
