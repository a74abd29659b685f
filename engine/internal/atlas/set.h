// A small set of images in insertion order, reusing its lists from frame to
// frame. forEach walks a snapshot, so the operation may change the set.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine::atlas {

class Image;

class imageSmallSet {
 public:
  void add(const std::shared_ptr<Image>& image) {
    for (const auto& m : s_) {
      if (m == image) return;
    }
    s_.push_back(image);
  }

  void remove(const Image* image) {
    auto it = std::find_if(s_.begin(), s_.end(), [image](const auto& m) { return m.get() == image; });
    if (it == s_.end()) return;
    std::move(it + 1, s_.end(), it);
    s_.back().reset();
    s_.pop_back();
  }

  void clear() {
    for (auto& m : s_) m.reset();
    s_.clear();
  }

  template <typename F>
  void forEach(F&& f) {
    tmp_.insert(tmp_.end(), s_.begin(), s_.end());
    for (auto& m : tmp_) f(m);
    for (auto& m : tmp_) m.reset();
    tmp_.clear();
  }

  size_t size() const { return s_.size(); }
  bool contains(const Image* image) const {
    return std::any_of(s_.begin(), s_.end(), [image](const auto& m) { return m.get() == image; });
  }

 private:
  std::vector<std::shared_ptr<Image>> s_;
  std::vector<std::shared_ptr<Image>> tmp_;
};

}  // namespace engine::atlas
