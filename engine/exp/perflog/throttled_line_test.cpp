#include "engine/exp/perflog/throttled_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::perflog {
namespace {

constexpr int64_t kSecond = 1'000'000'000;

TEST(ThrottledLineTest, WritesAtMostOncePerInterval) {
  std::vector<std::string> lines;
  LoggerSettings s;
  s.flags = 0;
  s.output = [&](std::string_view line) { lines.emplace_back(line); };
  SetStandardLogger(std::move(s));
  ThrottledLine line(__FILE__, __LINE__);
  struct Case {
    int64_t now;
    bool written;
  } cases[] = {{5 * kSecond, true}, {5 * kSecond + kSecond / 2, false}, {6 * kSecond - 1, false},
               {6 * kSecond, true}, {6 * kSecond, false}};
  int n = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(line.WriteIfDue(c.now, kSecond, [&](Buffer& b) { b.Text("[TEST] n=").Int(n); }), c.written)
        << c.now;
    ++n;
  }
  SetStandardLogger({});
  EXPECT_EQ(lines, (std::vector<std::string>{"[TEST] n=0\n", "[TEST] n=3\n"}));
}

}  // namespace
}  // namespace engine::perflog
