// Counts heap allocations so tests can prove that a path allocates nothing.
// Linking this file into a test binary replaces the global operator new with
// one that counts every allocation of every thread, and can make one of them
// fail.
#pragma once

#include <cstddef>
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

// While one lives, the allocation that follows the next `allowed` ones of at
// least minimumSize bytes on this thread fails once: a throwing form throws
// std::bad_alloc, a nothrow form returns null. Tests use it to show how code
// meets a failed allocation; allocations after the failed one succeed again.
// A minimum size leaves alone the small allocations that some libraries make
// in destructors, where a failure cannot be reported.
class AllocationFailure {
 public:
  explicit AllocationFailure(std::uint64_t allowed, std::size_t minimumSize = 0);
  ~AllocationFailure();
  AllocationFailure(const AllocationFailure&) = delete;
  AllocationFailure& operator=(const AllocationFailure&) = delete;

  // Whether the planned failure has happened.
  bool Failed() const;
};

}  // namespace base::testing
