#include "engine/text/v2/transient_arena.h"

#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/text/v2/source.h"

namespace engine::text {
namespace {

struct transientStringArenaRange {
  uintptr_t start;
  uintptr_t end;
};

// Published whole so that a reader never sees half of a replacement; a
// replaced record goes when its last reader lets go of it.
std::atomic<std::shared_ptr<const transientStringArenaRange>>& arena() {
  static auto* a = new std::atomic<std::shared_ptr<const transientStringArenaRange>>();
  return *a;
}

}  // namespace

void RegisterTransientStringArena(std::span<const char> buffer) {
  if (buffer.empty()) {
    arena().store(nullptr);
    return;
  }
  const auto start = reinterpret_cast<uintptr_t>(buffer.data());
  arena().store(std::make_shared<const transientStringArenaRange>(start, start + buffer.size()));
}

bool isTransientString(std::string_view text) {
  if (text.empty()) return false;
  const std::shared_ptr<const transientStringArenaRange> r = arena().load();
  if (r == nullptr) return false;
  const auto first = reinterpret_cast<uintptr_t>(text.data());
  const uintptr_t last = first + text.size() - 1;
  return first >= r->start && first < r->end && last < r->end;
}

}  // namespace engine::text
