#include "internal/save/tombstone.h"

#include "base/rfc3339.h"
#include "internal/save/atomic_replace.h"

namespace lq::save {

base::Status markCloudDeletePending(const FileOps& ops, const std::string& profilePath,
                                    std::chrono::system_clock::time_point when) {
  std::string content = base::FormatRFC3339NanoUTC(when) + "\n";
  std::expected<void, ReplaceFailure> replaced =
      replaceFileAtomically(ops, profilePath + ".cloud-delete", content, 0600);
  if (replaced) return {};
  switch (replaced.error().step) {
    case ReplaceStep::kWriteTemp:
      return std::unexpected(base::Wrap(replaced.error().error, "persist cloud-delete tombstone"));
    case ReplaceStep::kRename:
      return std::unexpected(base::Wrap(replaced.error().error, "commit cloud-delete tombstone"));
    case ReplaceStep::kSyncFolder:
      break;  // the tombstone is in place; a later flush of the folder makes it durable
  }
  return {};
}

}  // namespace lq::save
