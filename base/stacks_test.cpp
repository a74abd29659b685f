#include "base/stacks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace base {
namespace {

size_t Count(const std::string& s, const std::string& what) {
  size_t n = 0;
  for (size_t i = s.find(what); i != std::string::npos; i = s.find(what, i + 1)) ++n;
  return n;
}

TEST(StacksTest, CurrentThreadHasFrames) { EXPECT_GE(Count(CurrentThreadStack(), "\n"), 2u); }

TEST(StacksTest, EveryThreadAnswersWithItsFrames) {
  std::atomic<bool> stop{false};
  std::thread sleeper([&] {
    while (!stop) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  const std::string dump = AllThreadStacks(1 << 20);
  stop = true;
  sleeper.join();
  EXPECT_GE(Count(dump, "thread "), 2u);
  EXPECT_EQ(Count(dump, "(no answer)"), 0u) << dump;
}

TEST(StacksTest, CutAtTheLimit) { EXPECT_LE(AllThreadStacks(40).size(), 40u); }

}  // namespace
}  // namespace base
