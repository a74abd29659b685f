// Files that the save service takes out of use are never removed but renamed
// aside with a stamp of the local date and time ("20250307_140509").
#pragma once

#include <ctime>
#include <string>

namespace lq::save {

// The stamp of a moment in local time: YYYYMMDD_HHMMSS.
std::string FileStamp(std::time_t when);

// The stamp of now.
std::string FileStampNow();

}  // namespace lq::save
