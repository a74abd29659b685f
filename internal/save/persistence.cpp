#include "internal/save/persistence.h"

#include "base/log.h"
#include "internal/save/atomic_replace.h"

namespace lq::save {

bool persistProfileSnapshot(const FileOps& ops, const std::string& path, std::string_view data) {
  base::Result<std::string> previous = ops.readFile(path);
  if (!previous && !IsNotExist(previous.error())) {
    LQ_LOG("[SAVE] refusing to replace unreadable profile (path={}): {}", path, previous.error());
    return false;
  }

  const ReplaceTarget target(path);
  std::expected<void, ReplaceFailure> replaced = replaceFileAtomically(ops, target, data, 0644, [&] {
    if (previous) copySnapshotToBackup(ops, path, *previous);
  });
  if (replaced) return true;
  switch (replaced.error().step) {
    case ReplaceStep::kWriteTemp:
      LQ_LOG("[SAVE] temp write error (path={}): {}", target.tmp, replaced.error().error);
      break;
    case ReplaceStep::kRename:
      LQ_LOG("[SAVE] atomic rename error: {}", replaced.error().error);
      break;
    case ReplaceStep::kSyncFolder:
      LQ_LOG("[SAVE] folder sync error (path={}): {}", path, replaced.error().error);
      break;
  }
  return false;
}

void copySnapshotToBackup(const FileOps& ops, const std::string& path, std::string_view previous) {
  for (int n = 2; n >= 1; --n) {
    std::string from = fmt::format("{}.{}", path, n);
    std::string to = fmt::format("{}.{}", path, n + 1);
    base::Result<bool> exists = ops.pathExists(from);
    if (!exists || !*exists) continue;
    if (base::Status renamed = ops.renameFile(from, to); !renamed) {
      LQ_LOG("[SAVE] backup rotate {} -> {}: {}", from, to, renamed.error());
    }
  }
  if (base::Status copied = ops.writeAndSync(fmt::format("{}.1", path), previous, 0644); !copied) {
    LQ_LOG("[SAVE] backup copy to .1: {}", copied.error());
  }
}

}  // namespace lq::save
