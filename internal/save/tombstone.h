// The cloud-delete tombstone: a deleted slot leaves "<profile>.cloud-delete"
// holding the deletion time, so a cloud mirror can finish the deletion
// remotely later. It is written whether or not a mirror is installed.
#pragma once

#include <chrono>
#include <string>

#include "internal/save/file_ops.h"

namespace lq::save {

// "2025-03-07T13:05:09.123456789Z": UTC, up to nine fractional digits with
// trailing zeros dropped (no fraction at all on a whole second).
std::string FormatRFC3339NanoUTC(std::chrono::system_clock::time_point when);

// Writes the tombstone of the profile at profilePath: the time of when and a
// line feed, mode 0600, through "<tombstone>.tmp" and a rename. Errors read
// "persist cloud-delete tombstone: ..." or "commit cloud-delete tombstone: ...".
base::Status markCloudDeletePending(const FileOps& ops, const std::string& profilePath,
                                    std::chrono::system_clock::time_point when);

}  // namespace lq::save
