#include "engine/internal/packing/packing.h"

#include <algorithm>

namespace engine::packing {
Page::Page(int64_t width, int64_t height, int64_t max_size)
    : root_(std::make_unique<Node>()), width_(width), height_(height), max_size_(max_size) {
  root_->width_ = width;
  root_->height_ = height;
}

bool Page::IsEmpty() const { return !root_->used_ && !root_->child0_; }

// The smallest free leaf that holds the rectangle: best fit keeps large free
// areas whole for large images.
Node* Page::Find(Node* n, int64_t width, int64_t height) {
  if (n->width_ < width || n->height_ < height) return nullptr;
  if (!n->child0_) return n->used_ ? nullptr : n;
  Node* a = Find(n->child0_.get(), width, height);
  Node* b = Find(n->child1_.get(), width, height);
  if (!a) return b;
  if (!b) return a;
  return a->width_ * a->height_ <= b->width_ * b->height_ ? a : b;
}

// Cuts a free leaf so that its first descendant is exactly width x height.
Node* Page::Split(Node* n, int64_t width, int64_t height) {
  while (n->width_ != width || n->height_ != height) {
    auto make = [n](int64_t x, int64_t y, int64_t w, int64_t h) {
      auto c = std::make_unique<Node>();
      c->x_ = x;
      c->y_ = y;
      c->width_ = w;
      c->height_ = h;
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
    root_->width_ = width_ = new_width;
    root_->height_ = height_ = new_height;
    return true;
  }
  auto root = std::make_unique<Node>();
  root->width_ = new_width;
  root->height_ = new_height;
  auto added = std::make_unique<Node>();
  added->x_ = wider ? width_ : 0;
  added->y_ = wider ? 0 : height_;
  added->width_ = wider ? new_width - width_ : new_width;
  added->height_ = wider ? new_height : new_height - height_;
  added->parent_ = root.get();
  root_->parent_ = root.get();
  root->child0_ = std::move(root_);
  root->child1_ = std::move(added);
  root_ = std::move(root);
  width_ = new_width;
  height_ = new_height;
  return true;
}

Node* Page::Alloc(int64_t width, int64_t height) {
  if (width <= 0 || height <= 0 || width > max_size_ || height > max_size_) return nullptr;
  while (true) {
    if (Node* n = Find(root_.get(), width, height)) {
      n = Split(n, width, height);
      n->used_ = true;
      return n;
    }
    if (!Extend()) return nullptr;
  }
}

void Page::Free(Node* node) {
  node->used_ = false;
  // Merge free siblings back into their parent, up the tree.
  for (Node* p = node->parent_; p != nullptr; p = p->parent_) {
    Node* a = p->child0_.get();
    Node* b = p->child1_.get();
    if (a->used_ || a->child0_ || b->used_ || b->child0_) break;
    p->child0_.reset();
    p->child1_.reset();
  }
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
