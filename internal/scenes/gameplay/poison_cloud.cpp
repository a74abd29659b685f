#include "internal/scenes/gameplay/poison_cloud.h"

#include <algorithm>

namespace lq::gameplay {

CloudPool::~CloudPool() {
  for (PoisonCloud* c : free_) delete c;
}

PoisonCloud* CloudPool::TakePooled() {
  if (free_.empty()) return nullptr;
  PoisonCloud* c = free_.back();
  free_.pop_back();
  return c;
}

PoisonCloud* CloudPool::TakeOrMake() {
  PoisonCloud* c = TakePooled();
  return c != nullptr ? c : new PoisonCloud();
}

void CloudPool::Release(PoisonCloud* c) {
  if (c == nullptr) return;
  if (Size() >= kCloudPoolKeep) {
    delete c;
    return;
  }
  *c = PoisonCloud{};
  free_.push_back(c);
}

void CloudPool::Fill(std::int64_t n) {
  n = std::min(n, kCloudPoolKeep);
  free_.reserve(static_cast<std::size_t>(kCloudPoolKeep));
  while (Size() < n) free_.push_back(new PoisonCloud());
}

CloudPool& cloudPool() {
  static CloudPool* pool = new CloudPool();
  return *pool;
}

}  // namespace lq::gameplay
