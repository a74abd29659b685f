#include "internal/save/atomic_replace.h"

namespace lq::save {

ReplaceTarget::ReplaceTarget(std::string replaced)
    : path(std::move(replaced)), tmp(path + ".tmp"), folder(FolderOf(path)) {}

std::expected<void, ReplaceFailure> replaceFileAtomically(const FileOps& ops, const ReplaceTarget& target,
                                                          std::string_view data, mode_t perm,
                                                          const std::function<void()>& beforeRename) {
  if (base::Status written = ops.writeAndSync(target.tmp, data, perm); !written) {
    (void)ops.removeFile(target.tmp);
    return std::unexpected(ReplaceFailure{ReplaceStep::kWriteTemp, written.error()});
  }
  if (beforeRename) beforeRename();
  if (base::Status renamed = ops.renameFile(target.tmp, target.path); !renamed) {
    (void)ops.removeFile(target.tmp);
    return std::unexpected(ReplaceFailure{ReplaceStep::kRename, renamed.error()});
  }
  if (base::Status synced = ops.syncFolder(target.folder); !synced) {
    return std::unexpected(ReplaceFailure{ReplaceStep::kSyncFolder, synced.error()});
  }
  return {};
}

}  // namespace lq::save
