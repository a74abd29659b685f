#include "engine/internal/packing/packing.h"

#include <algorithm>

namespace engine::packing {
Page::Page(int64_t width, int64_t height, int64_t max_size)
    : root_(std::make_unique<Node>()), width_(width), height_(height), max_size_(max_size) {
  root_->width_ = root_->free_width_ = width;
  root_->height_ = root_->free_height_ = height;
}

bool Page::IsEmpty() const { return !root_->used_ && !root_->child0_; }

// Best fit: the smallest free leaf that holds the rectangle, the first in
// tree order among leaves of equal area; it keeps large free areas whole for
// large images. Subtrees without a free leaf wide enough or without one tall
// enough are skipped, and a leaf of exactly the rectangle's area ends the
// search, since nothing after it can win. Returns true once that happens.
bool Page::Find(Node* n, int64_t width, int64_t height, Node*& best) const {
  if (n->free_width_ < width || n->free_height_ < height) return false;
  if (!n->child0_) {
    // A free leaf: its own sides are the subtree's.
    const int64_t area = n->width_ * n->height_;
    if (!best || area < best->width_ * best->height_) best = n;
    return area == width * height;
  }
  return Find(n->child0_.get(), width, height, best) || Find(n->child1_.get(), width, height, best);
}

// Refreshes the free-space bounds from n up to the root after n changed.
void Page::UpdateFreeSpace(Node* n) {
  for (; n != nullptr; n = n->parent_) {
    if (n->child0_) {
      n->free_width_ = std::max(n->child0_->free_width_, n->child1_->free_width_);
      n->free_height_ = std::max(n->child0_->free_height_, n->child1_->free_height_);
    } else {
      n->free_width_ = n->used_ ? 0 : n->width_;
      n->free_height_ = n->used_ ? 0 : n->height_;
    }
  }
}

// Cuts a free leaf so that its first descendant is exactly width x height.
Node* Page::Split(Node* n, int64_t width, int64_t height) {
  while (n->width_ != width || n->height_ != height) {
    auto make = [n](int64_t x, int64_t y, int64_t w, int64_t h) {
      auto c = std::make_unique<Node>();
      c->x_ = x;
      c->y_ = y;
      c->width_ = c->free_width_ = w;
      c->height_ = c->free_height_ = h;
      c->parent_ = n;
      return c;
    };
    // Cut off the larger leftover first so the remaining free piece stays big.
    if (n->width_ - width >= n->height_ - height && n->width_ != width) {
      n->child0_ = make(n->x_, n->y_, width, n->height_);
      n->child1_ = make(n->x_ + width, n->y_, n->width_ - width, n->height_);
    } else {
      n->child0_ = make(n->x_, n->y_, n->width_, height);
      n->child1_ = make(n->x_, n->y_ + height, n->width_, n->height_ - height);
    }
    n = n->child0_.get();
  }
  return n;
}

// Doubles the page's shorter side (the width when both are equal, the other
// side when that one is at its limit); the old
// tree becomes the first child of a new root, the new area the second.
bool Page::Extend() {
  bool wider = width_ <= height_;
  if (wider && width_ * 2 > max_size_) wider = false;
  if (!wider && height_ * 2 > max_size_) {
    if (width_ * 2 > max_size_) return false;
    wider = true;
  }
  const int64_t new_width = wider ? width_ * 2 : width_;
  const int64_t new_height = wider ? height_ : height_ * 2;
  if (IsEmpty()) {
    // Nothing placed yet: the whole page stays one free rectangle.
    root_->width_ = root_->free_width_ = width_ = new_width;
    root_->height_ = root_->free_height_ = height_ = new_height;
    return true;
  }
  auto root = std::make_unique<Node>();
  root->width_ = new_width;
  root->height_ = new_height;
  auto added = std::make_unique<Node>();
  added->x_ = wider ? width_ : 0;
  added->y_ = wider ? 0 : height_;
  added->width_ = added->free_width_ = wider ? new_width - width_ : new_width;
  added->height_ = added->free_height_ = wider ? new_height : new_height - height_;
  added->parent_ = root.get();
  root_->parent_ = root.get();
  root->child0_ = std::move(root_);
  root->child1_ = std::move(added);
  root_ = std::move(root);
  UpdateFreeSpace(root_.get());
  width_ = new_width;
  height_ = new_height;
  return true;
}

Node* Page::Alloc(int64_t width, int64_t height) {
  if (width <= 0 || height <= 0 || width > max_size_ || height > max_size_) return nullptr;
  while (true) {
    Node* n = nullptr;
    Find(root_.get(), width, height, n);
    if (n) {
      n = Split(n, width, height);
      n->used_ = true;
      UpdateFreeSpace(n);
      return n;
    }
    if (!Extend()) return nullptr;
  }
}

void Page::Free(Node* node) {
  node->used_ = false;
  // Merge free siblings back into their parent, up the tree.
  Node* changed = node;
  for (Node* p = node->parent_; p != nullptr; p = p->parent_) {
    Node* a = p->child0_.get();
    Node* b = p->child1_.get();
    if (a->used_ || a->child0_ || b->used_ || b->child0_) break;
    p->child0_.reset();
    p->child1_.reset();
    changed = p;
  }
  UpdateFreeSpace(changed);
}

image::Rectangle Page::AllocatedRegion() const {
  image::Rectangle r;
  bool any = false;
  auto walk = [&](auto&& self, const Node* n) -> void {
    if (n->child0_) {
      self(self, n->child0_.get());
      self(self, n->child1_.get());
      return;
    }
    if (!n->used_) return;
    image::Rectangle nr = n->Region();
    if (!any) {
      r = nr;
      any = true;
      return;
    }
    r.Min.X = std::min(r.Min.X, nr.Min.X);
    r.Min.Y = std::min(r.Min.Y, nr.Min.Y);
    r.Max.X = std::max(r.Max.X, nr.Max.X);
    r.Max.Y = std::max(r.Max.Y, nr.Max.Y);
  };
  walk(walk, root_.get());
  return r;
}

}  // namespace engine::packing
