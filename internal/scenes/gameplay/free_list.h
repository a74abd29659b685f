// A process-wide free list of pooled encounter objects, used as a stack: take
// the last, give back at the end. Every encounter of the process shares it;
// stage entry fills it to the capacity plan, play moves objects between it
// and the scene's lists, stage exit trims it back.
//
// The list owns the objects it holds; an object that the caller holds is the
// caller's until it gives it back. An object given to a full list is deleted
// instead, so the memory an encounter leaves behind stays bounded.
#pragma once

#include <cstddef>
#include <vector>

namespace lq::gameplay {

template <typename T>
class FreeList {
 public:
  // Objects are accepted back while the list holds fewer than returnLimit;
  // a trim cuts it to trimTo.
  FreeList(std::size_t returnLimit, std::size_t trimTo) : returnLimit_(returnLimit), trimTo_(trimTo) {}
  FreeList(const FreeList&) = delete;
  FreeList& operator=(const FreeList&) = delete;
  ~FreeList() {
    for (T* obj : items_) delete obj;
  }

  std::size_t size() const { return items_.size(); }
  std::size_t capacity() const { return items_.capacity(); }
  bool empty() const { return items_.empty(); }
  std::size_t ReturnLimit() const { return returnLimit_; }

  // The last object, its slot cleared; nullptr when empty. Never allocates.
  T* Take() {
    if (items_.empty()) return nullptr;
    T* obj = items_.back();
    items_.back() = nullptr;
    items_.pop_back();
    return obj;
  }

  // Appends obj while the list is below its return limit, else deletes it.
  // A null is ignored. The caller has put obj in its zero state.
  void Give(T* obj) {
    if (obj == nullptr) return;
    if (items_.size() >= returnLimit_) {
      delete obj;
      return;
    }
    items_.push_back(obj);
  }

  // Raises the capacity to target when lower, then appends new zero objects
  // until the list holds target.
  void Fill(std::size_t target) {
    if (items_.capacity() < target) items_.reserve(target);
    while (items_.size() < target) items_.push_back(new T());
  }

  // Cuts the list to its trim size, deleting the objects beyond; the
  // capacity stays.
  void Trim() {
    while (items_.size() > trimTo_) {
      delete items_.back();
      items_.back() = nullptr;
      items_.pop_back();
    }
  }

  // The pooled objects, for preparation passes that make each one ready.
  std::vector<T*>& items() { return items_; }

 private:
  std::vector<T*> items_;
  std::size_t returnLimit_;
  std::size_t trimTo_;
};

}  // namespace lq::gameplay
