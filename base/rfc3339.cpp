#include "base/rfc3339.h"

#include <ctime>
#include <cstdlib>

#include <fmt/format.h>

namespace base {

std::string FormatRFC3339(long long unix_seconds) {
  const std::time_t t = static_cast<std::time_t>(unix_seconds);
  std::tm tm{};
  localtime_r(&t, &tm);
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", tm.tm_year + 1900,
                                 tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
  // The offset shows whole minutes; the odd seconds of old local mean times
  // are dropped.
  if (tm.tm_gmtoff == 0) {
    text += 'Z';
  } else {
    const long minutes = std::labs(tm.tm_gmtoff) / 60;
    text += fmt::format("{}{:02}:{:02}", tm.tm_gmtoff < 0 ? '-' : '+', minutes / 60, minutes % 60);
  }
  return text;
}

}  // namespace base
