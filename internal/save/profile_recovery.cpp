#include "internal/save/profile_recovery.h"

#include "base/log.h"
#include "internal/save/file_stamp.h"
#include "internal/save/persistence.h"

namespace lq::save {
namespace {

base::Status MoveCorruptAside(const FileOps& ops, const std::string& path) {
  std::string aside = fmt::format("{}.corrupt.{}", path, FileStampNow());
  if (base::Status moved = ops.renameFile(path, aside); !moved) {
    return std::unexpected(base::Wrap(moved.error(), "move unreadable profile aside"));
  }
  LQ_LOG("[SAVE] moved unreadable profile aside: {}", aside);
  return {};
}

}  // namespace

base::Result<int> tryRecoverProfile(const FileOps& ops, const std::string& path, bool corrupt,
                                    const ProfileDecoder& decode) {
  for (int n = 1; n <= 3; ++n) {
    std::string backup = fmt::format("{}.{}", path, n);
    base::Result<std::string> bytes = ops.readFile(backup);
    if (!bytes) {
      if (IsNotExist(bytes.error())) continue;
      return std::unexpected(base::Wrap(bytes.error(), "read backup {}", backup));
    }
    if (!decode(*bytes)) continue;
    if (corrupt) {
      if (base::Status moved = MoveCorruptAside(ops, path); !moved) return std::unexpected(moved.error());
    }
    (void)replaceFileAtomically(ops, path, *bytes, 0644);
    return n;
  }
  return 0;
}

}  // namespace lq::save
