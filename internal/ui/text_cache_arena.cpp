#include "internal/ui/text_cache_arena.h"

#include <cstring>
#include <deque>
#include <memory>
#include <span>
#include <string>

#include "engine/text/v2/source.h"

namespace lq::ui {
namespace {

struct frameArena {
  std::unique_ptr<char[]> bytes = std::make_unique<char[]>(kFrameArenaBytes);
  size_t fill = 0;
  bool active = false;
  // Texts that did not fit, kept until the next frame start; a deque never
  // moves its strings, so views into them stay valid.
  std::deque<std::string> overflow;
};

frameArena& arena() {
  static frameArena* a = [] {
    auto* made = new frameArena;
    engine::text::RegisterTransientStringArena(std::span<const char>(made->bytes.get(), kFrameArenaBytes));
    return made;
  }();
  return *a;
}

std::string_view keep(std::string s) { return arena().overflow.emplace_back(std::move(s)); }

}  // namespace

size_t frameArenaRoom() {
  auto& a = arena();
  return a.active ? kFrameArenaBytes - a.fill : 0;
}

char* frameArenaCursor() {
  auto& a = arena();
  return a.active ? a.bytes.get() + a.fill : nullptr;
}

std::string_view commitFrameArena(size_t n) {
  auto& a = arena();
  const std::string_view s(a.bytes.get() + a.fill, n);
  a.fill += n;
  return s;
}

std::string_view FrameString(std::string_view bytes) {
  if (bytes.empty()) return {};
  if (bytes.size() > frameArenaRoom()) return keep(std::string(bytes));
  std::memcpy(frameArenaCursor(), bytes.data(), bytes.size());
  return commitFrameArena(bytes.size());
}

std::string_view frameStringJoin(std::string_view first, std::string_view second) {
  const size_t n = first.size() + second.size();
  if (n == 0) return {};
  if (n > frameArenaRoom()) return keep(std::string(first).append(second));
  char* out = frameArenaCursor();
  // A text already written at the cursor (a prefix being extended) stays put.
  if (first.data() != out) std::memmove(out, first.data(), first.size());
  std::memcpy(out + first.size(), second.data(), second.size());
  return commitFrameArena(n);
}

bool isFrameString(std::string_view text) {
  if (text.empty()) return false;
  const char* start = arena().bytes.get();
  return text.data() >= start && text.data() < start + kFrameArenaBytes;
}

void beginFrameArena() {
  auto& a = arena();
  a.fill = 0;
  a.active = true;
  a.overflow.clear();
}

void endFrameArena() { arena().active = false; }

bool frameArenaActive() { return arena().active; }

}  // namespace lq::ui
