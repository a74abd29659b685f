#include "internal/save/persistence.h"

#include "base/log.h"

namespace lq::save {

bool persistProfileSnapshot(const FileOps& ops, const std::string& path, std::string_view data) {
  base::Result<std::string> previous = ops.readFile(path);
  if (!previous && !IsNotExist(previous.error())) {
    LQ_LOG("[SAVE] refusing to replace unreadable profile (path={}): {}", path, previous.error());
    return false;
  }

  std::string tmp = path + ".tmp";
  if (base::Status written = ops.writeAndSync(tmp, data, 0644); !written) {
    LQ_LOG("[SAVE] temp write error (path={}): {}", tmp, written.error());
    (void)ops.removeFile(tmp);
    return false;
  }

  if (previous) copySnapshotToBackup(ops, path, *previous);

  if (base::Status renamed = ops.renameFile(tmp, path); !renamed) {
    LQ_LOG("[SAVE] atomic rename error: {}", renamed.error());
    (void)ops.removeFile(tmp);
    return false;
  }
  if (base::Status synced = ops.syncFolder(FolderOf(path)); !synced) {
    LQ_LOG("[SAVE] folder sync error (path={}): {}", path, synced.error());
    return false;
  }
  return true;
}

void copySnapshotToBackup(const FileOps& ops, const std::string& path, std::string_view previous) {
  for (int n = 2; n >= 1; --n) {
    std::string from = fmt::format("{}.{}", path, n);
    std::string to = fmt::format("{}.{}", path, n + 1);
    base::Result<bool> exists = PathExists(from);
    if (!exists || !*exists) continue;
    if (base::Status renamed = ops.renameFile(from, to); !renamed) {
      LQ_LOG("[SAVE] backup rotate {} -> {}: {}", from, to, renamed.error());
    }
  }
  if (base::Status copied = ops.writeAndSync(fmt::format("{}.1", path), previous, 0644); !copied) {
    LQ_LOG("[SAVE] backup copy to .1: {}", copied.error());
  }
}

base::Status replaceFileAtomically(const FileOps& ops, const std::string& path, std::string_view data,
                                   mode_t perm) {
  std::string tmp = path + ".tmp";
  if (base::Status written = ops.writeAndSync(tmp, data, perm); !written) {
    (void)ops.removeFile(tmp);
    return written;
  }
  if (base::Status renamed = ops.renameFile(tmp, path); !renamed) {
    (void)ops.removeFile(tmp);
    return renamed;
  }
  return ops.syncFolder(FolderOf(path));
}

}  // namespace lq::save
