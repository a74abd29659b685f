#include "base/rfc3339.h"

#include <ctime>
#include <cstdlib>

#include <fmt/format.h>

namespace base {
namespace {

// "2006-01-02T15:04:05", every field padded.
std::string DateAndTime(const std::tm& tm) {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                     tm.tm_hour, tm.tm_min, tm.tm_sec);
}

}  // namespace

std::string FormatRFC3339(long long unix_seconds) {
  const std::time_t t = static_cast<std::time_t>(unix_seconds);
  std::tm tm{};
  localtime_r(&t, &tm);
  std::string text = DateAndTime(tm);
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

std::string FormatRFC3339NanoUTC(std::chrono::system_clock::time_point when) {
  using namespace std::chrono;
  const auto nanos = time_point_cast<nanoseconds>(when);
  const auto whole = floor<seconds>(nanos);  // the fraction of an earlier time counts up from here
  const long long fraction = (nanos - whole).count();
  const std::time_t t = static_cast<std::time_t>(whole.time_since_epoch().count());
  std::tm tm{};
  gmtime_r(&t, &tm);
  std::string text = DateAndTime(tm);
  if (fraction != 0) {
    std::string digits = fmt::format("{:09}", fraction);
    while (digits.back() == '0') digits.pop_back();
    text += '.';
    text += digits;
  }
  text += 'Z';
  return text;
}

}  // namespace base
