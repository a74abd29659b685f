// The cloud-delete tombstone: a deleted slot leaves "<profile>.cloud-delete"
// holding the deletion time, so a cloud mirror can finish the deletion
// remotely later. It is written whether or not a mirror is installed.
#pragma once

#include <chrono>
#include <string>

#include "internal/save/file_ops.h"

namespace lq::save {

// Writes the tombstone of the profile at profilePath: the time of when
// (base::FormatRFC3339NanoUTC) and a line feed, mode 0600, through
// "<tombstone>.tmp" and a rename. Errors read "persist cloud-delete
// tombstone: ..." or "commit cloud-delete tombstone: ...".
base::Status markCloudDeletePending(const FileOps& ops, const std::string& profilePath,
                                    std::chrono::system_clock::time_point when);

}  // namespace lq::save
