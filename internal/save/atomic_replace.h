// The one way this game replaces a file on disk: the new bytes go to
// "<file>.tmp" and are flushed, the temporary file is renamed over the file,
// and the folder is flushed so that the rename survives a power cut. A crash
// at any moment leaves either the old or the new file complete. Profiles,
// settings, the legacy migration and the cloud-delete tombstone all write
// through here.
#pragma once

#include <sys/types.h>

#include <expected>
#include <functional>
#include <string>
#include <string_view>

#include "base/error.h"
#include "internal/save/file_ops.h"

namespace lq::save {

// The paths of one replaced file, worked out once: a writer that replaces
// the same file often keeps one and allocates nothing per write. Made from
// the replaced file's path.
struct ReplaceTarget {
  ReplaceTarget(std::string path);  // NOLINT(google-explicit-constructor)

  std::string path;
  std::string tmp;     // "<path>.tmp"
  std::string folder;  // flushed after the rename
};

// The step at which a replacement stopped; callers name it in their logs.
enum class ReplaceStep { kWriteTemp, kRename, kSyncFolder };

struct ReplaceFailure {
  ReplaceStep step;
  base::Error error;
};

// Replaces target.path with data (file mode perm). beforeRename, when given,
// runs once the temporary file is on the storage device and before the
// rename: the profile copies its previous snapshot to a backup there. A
// failed write or rename removes the temporary file and leaves the file as
// it was; a failed folder flush comes after the file was replaced.
std::expected<void, ReplaceFailure> replaceFileAtomically(const FileOps& ops, const ReplaceTarget& target,
                                                          std::string_view data, mode_t perm,
                                                          const std::function<void()>& beforeRename = {});

}  // namespace lq::save
