#include "engine/exp/perflog/throttled_line.h"

namespace engine::perflog {

bool ThrottledLine::Claim(int64_t nowNs, int64_t intervalNs) {
  int64_t last = lastWritten_.load();
  if (nowNs - last < intervalNs) return false;
  return lastWritten_.compare_exchange_strong(last, nowNs);
}

}  // namespace engine::perflog
