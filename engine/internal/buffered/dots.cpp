#include "engine/internal/buffered/dots.h"

#include <algorithm>

namespace engine::buffered {

size_t DotsBuffer::Slot(int64_t x, int64_t y) const {
  uint64_t h = static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(y) * 0xC2B2AE3D27D4EB4Full;
  h ^= h >> 29;
  const size_t mask = slots_.size() - 1;
  for (size_t i = h & mask;; i = (i + 1) & mask) {
    const uint32_t index = slots_[i];
    if (index == kEmpty || (dots_[index].x == x && dots_[index].y == y)) return i;
  }
}

void DotsBuffer::Rehash(size_t capacity) {
  slots_.assign(capacity, kEmpty);
  for (uint32_t i = 0; i < dots_.size(); ++i) slots_[Slot(dots_[i].x, dots_[i].y)] = i;
}

void DotsBuffer::Set(int64_t x, int64_t y, std::array<uint8_t, 4> color) {
  if ((dots_.size() + 1) * 2 > slots_.size()) Rehash(std::max<size_t>(16, slots_.size() * 2));
  const size_t s = Slot(x, y);
  if (slots_[s] != kEmpty) {
    dots_[slots_[s]].color = color;
    return;
  }
  slots_[s] = static_cast<uint32_t>(dots_.size());
  dots_.push_back({x, y, color});
}

const Dot* DotsBuffer::Find(int64_t x, int64_t y) const {
  if (dots_.empty()) return nullptr;
  const uint32_t index = slots_[Slot(x, y)];
  return index == kEmpty ? nullptr : &dots_[index];
}

void DotsBuffer::RemoveIn(image::Rectangle r) {
  const size_t before = dots_.size();
  std::erase_if(dots_, [&](const Dot& d) { return r.Min.X <= d.x && d.x < r.Max.X && r.Min.Y <= d.y && d.y < r.Max.Y; });
  if (dots_.size() != before) Rehash(slots_.size());
}

void DotsBuffer::Clear() {
  dots_.clear();
  std::fill(slots_.begin(), slots_.end(), kEmpty);
}

}  // namespace engine::buffered
