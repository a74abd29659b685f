// The page's search skips subtrees that cannot hold the rectangle. It must
// still choose exactly the rectangle a full walk of the tree chooses: long
// pseudo-random runs of allocations and frees are replayed on the page and on
// the straightforward packer below, and every placement is compared.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/internal/packing/packing.h"

namespace engine::packing {
namespace {

// The packer with a full best-fit walk of its tree for every allocation: the
// smallest free leaf that holds the rectangle, the first in tree order among
// leaves of equal area.
class fullWalkPage {
 public:
  struct node {
    int64_t x = 0, y = 0, width = 0, height = 0;
    bool used = false;
    node* parent = nullptr;
    std::unique_ptr<node> child0, child1;
  };

  fullWalkPage(int64_t width, int64_t height, int64_t maxSize)
      : root_(std::make_unique<node>()), width_(width), height_(height), maxSize_(maxSize) {
    root_->width = width;
    root_->height = height;
  }

  int64_t Width() const { return width_; }
  int64_t Height() const { return height_; }
  bool IsEmpty() const { return !root_->used && !root_->child0; }

  node* Alloc(int64_t width, int64_t height) {
    if (width <= 0 || height <= 0 || width > maxSize_ || height > maxSize_) return nullptr;
    while (true) {
      if (node* n = find(root_.get(), width, height)) {
        n = split(n, width, height);
        n->used = true;
        return n;
      }
      if (!extend()) return nullptr;
    }
  }

  void Free(node* n) {
    n->used = false;
    for (node* p = n->parent; p != nullptr; p = p->parent) {
      node* a = p->child0.get();
      node* b = p->child1.get();
      if (a->used || a->child0 || b->used || b->child0) break;
      p->child0.reset();
      p->child1.reset();
    }
  }

 private:
  static node* find(node* n, int64_t width, int64_t height) {
    if (n->width < width || n->height < height) return nullptr;
    if (!n->child0) return n->used ? nullptr : n;
    node* a = find(n->child0.get(), width, height);
    node* b = find(n->child1.get(), width, height);
    if (!a) return b;
    if (!b) return a;
    return a->width * a->height <= b->width * b->height ? a : b;
  }

  static node* split(node* n, int64_t width, int64_t height) {
    while (n->width != width || n->height != height) {
      auto make = [n](int64_t x, int64_t y, int64_t w, int64_t h) {
        auto c = std::make_unique<node>();
        *c = node{x, y, w, h, false, n, nullptr, nullptr};
        return c;
      };
      if (n->width - width >= n->height - height && n->width != width) {
        n->child0 = make(n->x, n->y, width, n->height);
        n->child1 = make(n->x + width, n->y, n->width - width, n->height);
      } else {
        n->child0 = make(n->x, n->y, n->width, height);
        n->child1 = make(n->x, n->y + height, n->width, n->height - height);
      }
      n = n->child0.get();
    }
    return n;
  }

  bool extend() {
    bool wider = width_ <= height_;
    if (wider && width_ * 2 > maxSize_) wider = false;
    if (!wider && height_ * 2 > maxSize_) {
      if (width_ * 2 > maxSize_) return false;
      wider = true;
    }
    const int64_t newWidth = wider ? width_ * 2 : width_;
    const int64_t newHeight = wider ? height_ : height_ * 2;
    if (IsEmpty()) {
      root_->width = width_ = newWidth;
      root_->height = height_ = newHeight;
      return true;
    }
    auto root = std::make_unique<node>();
    root->width = newWidth;
    root->height = newHeight;
    auto added = std::make_unique<node>();
    added->x = wider ? width_ : 0;
    added->y = wider ? 0 : height_;
    added->width = wider ? newWidth - width_ : newWidth;
    added->height = wider ? newHeight : newHeight - height_;
    added->parent = root.get();
    root_->parent = root.get();
    root->child0 = std::move(root_);
    root->child1 = std::move(added);
    root_ = std::move(root);
    width_ = newWidth;
    height_ = newHeight;
    return true;
  }

  std::unique_ptr<node> root_;
  int64_t width_, height_, maxSize_;
};

struct run {
  const char* name;
  int64_t width, height, maxSize;
  int minSide, maxSide;  // rectangle sides drawn from [minSide, maxSide]
  int freePercent;       // share of steps that free a placed rectangle
  int steps;
  uint64_t seed;
};

TEST(PageSamePlacementTest, EveryPlacementMatchesTheFullWalk) {
  const run runs[] = {
      // Glyph-sized images filling and growing a text page.
      {"glyphs", 16, 16, 2048, 3, 40, 20, 12000, 1},
      // Equal sizes: many leaves tie on area, so tree order decides.
      {"ties", 64, 64, 1024, 8, 8, 35, 6000, 2},
      // Mixed sizes with heavy churn on a page that fills up and refuses.
      {"churn", 128, 128, 512, 1, 120, 45, 8000, 3},
      // Sides of 1 to 300: thin, tall and large rectangles on a page that fills up.
      {"strips", 32, 32, 1024, 1, 300, 30, 6000, 4},
  };
  for (const run& r : runs) {
    SCOPED_TRACE(r.name);
    Page page(r.width, r.height, r.maxSize);
    fullWalkPage reference(r.width, r.height, r.maxSize);
    std::mt19937_64 rng(r.seed);
    std::uniform_int_distribution<int> side(r.minSide, r.maxSide), percent(0, 99);
    std::vector<std::pair<Node*, fullWalkPage::node*>> live;
    int placed = 0, refused = 0, freed = 0;
    for (int step = 0; step < r.steps; ++step) {
      if (!live.empty() && percent(rng) < r.freePercent) {
        const size_t i = std::uniform_int_distribution<size_t>(0, live.size() - 1)(rng);
        page.Free(live[i].first);
        reference.Free(live[i].second);
        live[i] = live.back();
        live.pop_back();
        ++freed;
        ASSERT_EQ(page.IsEmpty(), reference.IsEmpty()) << "step " << step;
        continue;
      }
      const int64_t w = side(rng), h = side(rng);
      Node* n = page.Alloc(w, h);
      fullWalkPage::node* m = reference.Alloc(w, h);
      ASSERT_EQ(n == nullptr, m == nullptr) << "step " << step << ": " << w << "x" << h;
      ASSERT_EQ(page.Width(), reference.Width()) << "step " << step;
      ASSERT_EQ(page.Height(), reference.Height()) << "step " << step;
      if (!n) {
        ++refused;
        continue;
      }
      ASSERT_EQ(n->Region(), image::Rect(m->x, m->y, m->x + m->width, m->y + m->height))
          << "step " << step << ": " << w << "x" << h;
      live.emplace_back(n, m);
      ++placed;
    }
    // Each run exercised what it was built for.
    EXPECT_GT(placed, r.steps / 5);
    EXPECT_GT(freed, r.steps / 10);
    if (r.maxSize <= 512) EXPECT_GT(refused, 0);
  }
}

}  // namespace
}  // namespace engine::packing
