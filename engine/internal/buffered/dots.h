// Pending single-pixel writes keyed by position: an open-addressing table
// over a dense list, so that emptying it keeps its storage for reuse.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/image/rectangle.h"

namespace engine::buffered {

struct Dot {
  int64_t x = 0, y = 0;
  std::array<uint8_t, 4> color{};
};

class DotsBuffer {
 public:
  // Stores the colour at (x, y), replacing an earlier one there.
  void Set(int64_t x, int64_t y, std::array<uint8_t, 4> color);
  const Dot* Find(int64_t x, int64_t y) const;
  // Drops every pixel inside r.
  void RemoveIn(image::Rectangle r);
  void Clear();
  size_t size() const { return dots_.size(); }
  bool empty() const { return dots_.empty(); }
  const std::vector<Dot>& dots() const { return dots_; }

 private:
  static constexpr uint32_t kEmpty = UINT32_MAX;
  size_t Slot(int64_t x, int64_t y) const;
  void Rehash(size_t capacity);

  std::vector<Dot> dots_;
  std::vector<uint32_t> slots_;  // index into dots_, or kEmpty
};

}  // namespace engine::buffered
