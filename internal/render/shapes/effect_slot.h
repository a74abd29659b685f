// The package-level slot of one effect object: empty until its Init
// succeeded, so callers can test for it and skip the effect.
#pragma once

#include <memory>

namespace lq::shapes {

template <typename T>
std::unique_ptr<T>& EffectSlot() {
  static std::unique_ptr<T> slot;
  return slot;
}

}  // namespace lq::shapes
