// Runs a test in a fixed local time zone (a POSIX TZ value such as "UTC0" or
// "XST-05:30") and restores the previous zone afterwards.
#pragma once

#include <optional>
#include <string>

namespace base::testing {

class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* tz);
  ~ScopedTimeZone();
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::optional<std::string> previous_;
};

}  // namespace base::testing
