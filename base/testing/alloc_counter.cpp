#include "base/testing/alloc_counter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

// Every replaceable global allocation form is defined here, the nothrow and
// aligned ones included, so that each allocation is counted and every pointer
// is released by the same allocator that made it (the library's nothrow new
// freed through our delete is a mismatch the address sanitizer reports).
namespace {
std::atomic<std::uint64_t> g_allocations{0};

// This thread's allocations of at least t_failureSize bytes left before the
// planned failure; -1 when none is planned, -2 once it has happened.
thread_local std::int64_t t_untilFailure = -1;
thread_local std::size_t t_failureSize = 0;

bool PlannedFailure(std::size_t size) {
  if (t_untilFailure < 0 || size < t_failureSize) return false;
  if (t_untilFailure-- > 0) return false;
  t_untilFailure = -2;
  return true;
}

void* TryAllocate(std::size_t size, std::size_t alignment) {
  if (size == 0) size = 1;
  if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
  return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

// The throwing forms: retries through the installed new-handler, as the
// standard allocator does, and throws std::bad_alloc when there is none.
void* Allocate(std::size_t size, std::size_t alignment) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (PlannedFailure(size)) throw std::bad_alloc();
  for (;;) {
    if (void* p = TryAllocate(size, alignment)) return p;
    std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

void* AllocateOrNull(std::size_t size, std::size_t alignment) noexcept {
  try {
    return Allocate(size, alignment);
  } catch (...) {
    return nullptr;
  }
}

std::size_t Alignment(std::align_val_t a) { return static_cast<std::size_t>(a); }
}  // namespace

namespace base::testing {
std::uint64_t AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }

AllocationFailure::AllocationFailure(std::uint64_t allowed, std::size_t minimumSize) {
  t_untilFailure = static_cast<std::int64_t>(allowed);
  t_failureSize = minimumSize;
}
AllocationFailure::~AllocationFailure() {
  t_untilFailure = -1;
  t_failureSize = 0;
}
bool AllocationFailure::Failed() const { return t_untilFailure == -2; }
}  // namespace base::testing

void* operator new(std::size_t size) { return Allocate(size, 0); }
void* operator new[](std::size_t size) { return Allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t a) { return Allocate(size, Alignment(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return Allocate(size, Alignment(a)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size, 0); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return AllocateOrNull(size, Alignment(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return AllocateOrNull(size, Alignment(a));
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
