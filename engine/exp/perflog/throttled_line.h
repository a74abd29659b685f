// One diagnostic line that is written at most once per interval, from any
// thread, without allocating: the first caller after the interval claims it,
// others skip without waiting.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string_view>

#include "engine/exp/perflog/perflog.h"

namespace engine::perflog {

class ThrottledLine {
 public:
  // file and line are what the line's header names as its source.
  ThrottledLine(std::string_view file, int line) { buffer_.Prepare(file, line); }
  ThrottledLine(const ThrottledLine&) = delete;
  ThrottledLine& operator=(const ThrottledLine&) = delete;

  // When intervalNs have passed since the last written line (a first line
  // is always due), claims the line at nowNs (nanoseconds since the Unix
  // epoch), lets fill write its fields after the header and writes it.
  // False when the line was not due or another thread claimed it.
  template <typename Fill>
  bool WriteIfDue(int64_t nowNs, int64_t intervalNs, Fill&& fill) {
    if (!Claim(nowNs, intervalNs)) return false;
    std::lock_guard lock(mu_);
    buffer_.Begin(std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::nanoseconds(nowNs))));
    fill(buffer_.Line());
    buffer_.Flush();
    return true;
  }

 private:
  bool Claim(int64_t nowNs, int64_t intervalNs);

  Buffer buffer_;
  std::mutex mu_;
  std::atomic<int64_t> lastWritten_{0};
};

}  // namespace engine::perflog
