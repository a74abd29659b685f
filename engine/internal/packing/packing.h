// A rectangle packer for atlas pages. Rectangles can be freed again (freed
// neighbours merge back into larger free space), and a page that runs out of
// room grows by doubling a side, up to its maximum.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/image/rectangle.h"

namespace engine::packing {

class Page;

// One rectangle of a page, free or allocated.
class Node {
 public:
  image::Rectangle Region() const { return image::Rect(x_, y_, x_ + width_, y_ + height_); }

 private:
  friend class Page;
  int64_t x_ = 0, y_ = 0, width_ = 0, height_ = 0;
  bool used_ = false;
  // The widest and the tallest free leaf of this subtree (0 when it has none):
  // the search skips a subtree that is too narrow or too low for a rectangle.
  int64_t free_width_ = 0, free_height_ = 0;
  Node* parent_ = nullptr;
  std::unique_ptr<Node> child0_, child1_;
};

class Page {
 public:
  // Sides are powers of two; the page starts at width x height.
  Page(int64_t width, int64_t height, int64_t max_size);

  // Places a width x height rectangle, doubling the page's sides when it has
  // no room; nullptr when even the largest page cannot hold it.
  Node* Alloc(int64_t width, int64_t height);
  void Free(Node* node);
  bool IsEmpty() const;
  int64_t Width() const { return width_; }
  int64_t Height() const { return height_; }
  // The bounding box of every allocated rectangle (empty when none is).
  image::Rectangle AllocatedRegion() const;

 private:
  bool Find(Node* n, int64_t width, int64_t height, Node*& best) const;
  Node* Split(Node* n, int64_t width, int64_t height);
  static void UpdateFreeSpace(Node* n);
  bool Extend();

  std::unique_ptr<Node> root_;
  int64_t width_, height_, max_size_;
};

}  // namespace engine::packing
