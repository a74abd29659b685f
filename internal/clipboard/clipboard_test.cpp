#include "internal/clipboard/clipboard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "base/log.h"

namespace lq::clipboard {
namespace {

TEST(ClipboardTest, WithoutAWindowTheFailureIsLoggedAndNothingStops) {
  ::setenv("ENGINE_HEADLESS", "1", 1);
  std::mutex mu;
  std::vector<std::string> lines;
  const auto sink = base::AddLogSink([&](std::string_view line) {
    std::lock_guard lock(mu);
    lines.emplace_back(line);
  });
  Write("1234567\n");
  base::RemoveLogSink(sink);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("clipboard: write failed: no window"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace lq::clipboard
