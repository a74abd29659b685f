#include "base/testing/alloc_counter.h"

#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace base::testing {
namespace {

TEST(AllocationProbe, CountsAllocationsOfEveryThread) {
  AllocationProbe probe;
  auto one = std::make_unique<int>(1);
  std::thread([] { auto two = std::make_unique<long>(2); }).join();
  EXPECT_GE(probe.Count(), 2u);
}

TEST(AllocationProbe, ReservedVectorDoesNotAllocate) {
  std::vector<int> v;
  v.reserve(64);
  AllocationProbe probe;
  for (int i = 0; i < 64; ++i) v.push_back(i);
  v.clear();
  EXPECT_EQ(probe.Count(), 0u);
}

}  // namespace
}  // namespace base::testing
