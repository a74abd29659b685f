#include "base/testing/alloc_counter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <latch>
#include <memory>
#include <new>
#include <thread>
#include <vector>

namespace base::testing {
namespace {

// Keeps the compiler from pairing an allocation with its release and
// removing both.
void Escape(void* p) { asm volatile("" : : "g"(p) : "memory"); }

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

struct alignas(64) Line {
  char bytes[64];
};

// Each global form is counted once and released by its matching delete;
// under the address sanitizer a form left to the library shows up as an
// alloc-dealloc mismatch.
TEST(AllocationProbe, CountsEveryGlobalAllocationForm) {
  const std::align_val_t a64{64};
  struct Form {
    const char* name;
    std::size_t alignment;
    std::function<void*()> make;
    std::function<void(void*)> release;
  };
  const Form forms[] = {
      {"new", 1, [] { return ::operator new(24); }, [](void* p) { ::operator delete(p); }},
      {"new[]", 1, [] { return ::operator new[](24); }, [](void* p) { ::operator delete[](p); }},
      {"sized delete", 1, [] { return ::operator new(24); }, [](void* p) { ::operator delete(p, 24); }},
      {"sized delete[]", 1, [] { return ::operator new[](24); }, [](void* p) { ::operator delete[](p, 24); }},
      {"nothrow new", 1, [] { return ::operator new(24, std::nothrow); },
       [](void* p) { ::operator delete(p, std::nothrow); }},
      {"nothrow new[]", 1, [] { return ::operator new[](24, std::nothrow); },
       [](void* p) { ::operator delete[](p, std::nothrow); }},
      {"nothrow new, plain delete", 1, [] { return ::operator new(24, std::nothrow); },
       [](void* p) { ::operator delete(p); }},
      {"aligned new", 64, [a64] { return ::operator new(24, a64); }, [a64](void* p) { ::operator delete(p, a64); }},
      {"aligned new[]", 64, [a64] { return ::operator new[](24, a64); },
       [a64](void* p) { ::operator delete[](p, a64); }},
      {"aligned sized delete", 64, [a64] { return ::operator new(24, a64); },
       [a64](void* p) { ::operator delete(p, 24, a64); }},
      {"aligned nothrow new", 64, [a64] { return ::operator new(24, a64, std::nothrow); },
       [a64](void* p) { ::operator delete(p, a64, std::nothrow); }},
      {"aligned nothrow new[]", 64, [a64] { return ::operator new[](24, a64, std::nothrow); },
       [a64](void* p) { ::operator delete[](p, a64, std::nothrow); }},
      {"zero bytes", 1, [] { return ::operator new(0); }, [](void* p) { ::operator delete(p); }},
  };
  for (const Form& form : forms) {
    SCOPED_TRACE(form.name);
    AllocationProbe probe;
    void* p = form.make();
    Escape(p);
    EXPECT_EQ(probe.Count(), 1u);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % form.alignment, 0u);
    form.release(p);
  }
}

TEST(AllocationProbe, CountsNothrowNewExpressions) {
  AllocationProbe probe;
  int* one = new (std::nothrow) int(7);
  Escape(one);
  Line* lines = new (std::nothrow) Line[3];
  Escape(lines);
  EXPECT_EQ(probe.Count(), 2u);
  ASSERT_NE(one, nullptr);
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(*one, 7);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(lines) % alignof(Line), 0u);
  delete one;
  delete[] lines;
}

// The library's stable sort takes its scratch buffer with a nothrow new and
// returns it with a plain delete: the pair must match and be counted.
TEST(AllocationProbe, CountsTheStableSortScratchBuffer) {
  std::vector<int> values(4096);
  for (int i = 0; i < 4096; ++i) values[i] = (i * 7919) % 4096;
  AllocationProbe probe;
  std::stable_sort(values.begin(), values.end());
  EXPECT_EQ(probe.Count(), 1u);
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
}

TEST(AllocationFailure, FailsTheChosenAllocationOnceInEveryForm) {
  {
    AllocationFailure failure(2);
    std::unique_ptr<int> first(new int(1));
    std::unique_ptr<int> second(new int(2));
    EXPECT_FALSE(failure.Failed());
    EXPECT_THROW(Escape(::operator new(8)), std::bad_alloc);
    EXPECT_TRUE(failure.Failed());
    std::unique_ptr<int> after(new int(3));  // later allocations succeed
    EXPECT_EQ(*after, 3);
  }
  {
    AllocationFailure failure(0);
    int* none = new (std::nothrow) int(4);
    EXPECT_EQ(none, nullptr);
    EXPECT_TRUE(failure.Failed());
  }
  {
    AllocationFailure failure(0);
    EXPECT_THROW(Escape(::operator new (8, std::align_val_t{64})), std::bad_alloc);
  }
}

TEST(AllocationFailure, CanPassOverSmallAllocations) {
  bool failedSmall = true, failedLarge = false;
  {
    AllocationFailure failure(1, 256);
    std::unique_ptr<char[]> small(new char[255]);
    Escape(small.get());
    failedSmall = failure.Failed();
    std::unique_ptr<char[]> first(new char[256]);
    Escape(first.get());
    try {
      std::unique_ptr<char[]> second(new char[4096]);
      Escape(second.get());
    } catch (const std::bad_alloc&) {
      failedLarge = failure.Failed();
    }
  }
  EXPECT_FALSE(failedSmall);
  EXPECT_TRUE(failedLarge);
}

TEST(AllocationFailure, LeavesOtherThreadsAlone) {
  std::latch armed(1);
  bool allocated = false;
  std::thread other([&] {
    armed.wait();
    std::unique_ptr<int> p(new int(5));
    allocated = p != nullptr;
  });
  bool failed = true;
  {
    AllocationFailure failure(0);
    armed.count_down();
    other.join();
    failed = failure.Failed();
  }
  EXPECT_TRUE(allocated);
  EXPECT_FALSE(failed);
}

}  // namespace
}  // namespace base::testing
