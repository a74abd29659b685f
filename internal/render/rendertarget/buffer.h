// A GPU render target reserved once at a capacity and then used at any
// smaller size through a view, so that window resizes and quality changes
// do not allocate GPU memory each time. The backing image only grows, in
// powers of two from 16; the logical size is a view of its top-left corner.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/image.h"

namespace lq::rendertarget {

class Buffer {
 public:
  // The owner sets this before reserving: the next backing image then has
  // 16-bit float channels.
  bool Float16 = false;

  Buffer();
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;
  ~Buffer();

  // Makes sure the backing image can hold w x h, keeping its contents.
  // Sizes below 1 are ignored.
  void Reserve(int64_t w, int64_t h);
  // Sets the logical size (reserving more when needed) and returns the view
  // at that size. Sizes must be positive: the program stops otherwise.
  engine::Image* Resize(int64_t w, int64_t h);
  // The view at the logical size; null without a backing image or while a
  // side of the logical size is 0.
  engine::Image* Image();
  engine::Image* Root() { return root_.get(); }
  // The backing image's size; (0, 0) without one.
  std::pair<int64_t, int64_t> Capacity() const;
  uint64_t Allocations() const { return allocations_; }
  // Releases the backing image; the allocation count survives.
  void Close();

 private:
  engine::Image* pointView();
  void clearEdges(int64_t w, int64_t h);

  std::unique_ptr<engine::Image> root_;
  engine::ImageView view_;
  engine::ImageView borderView_;
  int64_t width_ = 0;
  int64_t height_ = 0;
  bool allocatedFloat16_ = false;
  uint64_t allocations_ = 0;
};

// The smallest power of two from 16 up that holds n.
int64_t capacityFor(int64_t n);

}  // namespace lq::rendertarget
