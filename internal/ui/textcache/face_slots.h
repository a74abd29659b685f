// A fixed pool of per-face glyph tables keyed by the face's size bucket.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace lq::textcache {

// The size bucket of a face: half-point steps, the last bucket holding every
// larger size.
template <int kBuckets>
int FaceSizeBucket(double size) {
  return std::clamp(static_cast<int>(size * 2), 0, kBuckets - 1);
}

// A bucket seen before gets its slot back; a new bucket takes the least
// recently used slot, which its fill function resets and fills. Nothing
// allocates after construction. Game thread only.
template <typename Slot, int kSlots, int kBuckets>
class FaceSlots {
  static_assert(kSlots > 0 && kSlots < 256, "slot numbers are stored in a byte");

 public:
  template <typename Fill>
  Slot& Acquire(int bucket, Fill&& fill) {
    ++clock_;
    if (const uint8_t mapped = slotOfBucket_[bucket]; mapped != 0) {
      used_[mapped - 1] = clock_;
      return slots_[mapped - 1];
    }
    int victim = 0;
    for (int i = 1; i < kSlots; ++i) {
      if (used_[i] < used_[victim]) victim = i;
    }
    if (used_[victim] != 0) slotOfBucket_[bucketOfSlot_[victim]] = 0;
    bucketOfSlot_[victim] = bucket;
    used_[victim] = clock_;
    fill(slots_[victim]);
    slotOfBucket_[bucket] = static_cast<uint8_t>(victim + 1);
    return slots_[victim];
  }

 private:
  std::array<Slot, kSlots> slots_{};
  std::array<uint64_t, kSlots> used_{};  // 0: never filled
  std::array<int, kSlots> bucketOfSlot_{};
  std::array<uint8_t, kBuckets> slotOfBucket_{};  // 0: none, else slot + 1
  uint64_t clock_ = 0;
};

}  // namespace lq::textcache
