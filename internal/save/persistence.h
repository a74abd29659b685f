// Replacement of a profile file with rolling backups: an atomic replacement
// (atomic_replace.h) during which, once the new bytes are flushed, the
// previous file becomes ".1" (".1" moves to ".2", ".2" to ".3"). A crash at
// any moment leaves either the old or the new profile complete.
#pragma once

#include <string>
#include <string_view>

#include "internal/save/file_ops.h"

namespace lq::save {

// Replaces the file at path with data. Refuses, logging why, when the
// current file exists but cannot be read. False when the profile on disk is
// not the new one (or the replacement is not yet durable).
bool persistProfileSnapshot(const FileOps& ops, const std::string& path, std::string_view data);

// Moves ".2" to ".3" and ".1" to ".2", then writes previous to ".1" and
// flushes it. Failures are logged and skipped.
void copySnapshotToBackup(const FileOps& ops, const std::string& path, std::string_view previous);

}  // namespace lq::save
