// Files that the save service takes out of use are never removed but renamed
// aside with a mark and a stamp of the local date and time:
// "profile_1.json.corrupt.20250307_140509".
#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "internal/save/file_ops.h"

namespace lq::save {

// The stamp of a moment in local time: YYYYMMDD_HHMMSS.
std::string FileStamp(std::time_t when);

// The stamp of now.
std::string FileStampNow();

// Renames path to "<path>.<mark>.<stamp>" through ops and returns that name.
// A failed rename's error is returned unchanged, for the caller to word.
base::Result<std::string> MoveAside(const FileOps& ops, const std::string& path, std::string_view mark,
                                    std::string_view stamp);

}  // namespace lq::save
