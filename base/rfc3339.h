// Local wall-clock time in RFC 3339 form, "2006-01-02T15:04:05+01:00", or
// with "Z" where the local offset is zero: the crash log's time stamps.
#pragma once

#include <string>

namespace base {

std::string FormatRFC3339(long long unix_seconds);

}  // namespace base
