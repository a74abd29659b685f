// RFC 3339 time stamps in the forms of Go's time.RFC3339 and time.RFC3339Nano.
#pragma once

#include <chrono>
#include <string>

namespace base {

// Local wall-clock time, "2006-01-02T15:04:05+01:00", or with "Z" where the
// local offset is zero: the crash log's time stamps.
std::string FormatRFC3339(long long unix_seconds);

// UTC with up to nine fractional digits, trailing zeros dropped and no
// fraction at all on a whole second: "2025-03-07T13:05:09.12Z".
std::string FormatRFC3339NanoUTC(std::chrono::system_clock::time_point when);

}  // namespace base
