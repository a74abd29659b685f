// Counts heap allocations so tests can prove that a path allocates nothing.
// Linking this file into a test binary replaces the global operator new with
// one that counts every allocation of every thread.
#pragma once

#include <cstdint>

namespace base::testing {

// Total operator-new calls in this process so far.
std::uint64_t AllocationCount();

// Counts the allocations made between its construction and Count().
class AllocationProbe {
 public:
  AllocationProbe() : start_(AllocationCount()) {}
  std::uint64_t Count() const { return AllocationCount() - start_; }

 private:
  std::uint64_t start_;
};

}  // namespace base::testing
