#include "internal/save/tombstone.h"

#include "base/rfc3339.h"

namespace lq::save {

base::Status markCloudDeletePending(const FileOps& ops, const std::string& profilePath,
                                    std::chrono::system_clock::time_point when) {
  std::string tombstone = profilePath + ".cloud-delete";
  std::string tmp = tombstone + ".tmp";
  std::string content = base::FormatRFC3339NanoUTC(when) + "\n";
  if (base::Status written = ops.writeAndSync(tmp, content, 0600); !written) {
    (void)ops.removeFile(tmp);
    return std::unexpected(base::Wrap(written.error(), "persist cloud-delete tombstone"));
  }
  if (base::Status renamed = ops.renameFile(tmp, tombstone); !renamed) {
    (void)ops.removeFile(tmp);
    return std::unexpected(base::Wrap(renamed.error(), "commit cloud-delete tombstone"));
  }
  (void)ops.syncFolder(FolderOf(tombstone));
  return {};
}

}  // namespace lq::save
