#include "internal/save/profile_recovery.h"

#include "base/log.h"
#include "internal/save/file_stamp.h"
#include "internal/save/atomic_replace.h"

namespace lq::save {

base::Result<int> tryRecoverProfile(const FileOps& ops, const std::string& path, bool corrupt,
                                    const ProfileDecoder& decode) {
  for (int n = 1; n <= 3; ++n) {
    std::string backup = fmt::format("{}.{}", path, n);
    base::Result<std::string> bytes = ops.readFile(backup);
    if (!bytes) {
      // A backup too large to read is passed over like one that does not decode.
      if (IsNotExist(bytes.error()) || IsTooLarge(bytes.error())) continue;
      return std::unexpected(base::Wrap(bytes.error(), "read backup {}", backup));
    }
    if (!decode(*bytes)) continue;
    if (corrupt) {
      base::Result<std::string> aside = MoveAside(ops, path, "corrupt", FileStampNow());
      if (!aside) return std::unexpected(base::Wrap(aside.error(), "move unreadable profile aside"));
      LQ_LOG("[SAVE] moved unreadable profile aside: {}", *aside);
    }
    (void)replaceFileAtomically(ops, path, *bytes, 0644);
    return n;
  }
  return 0;
}

}  // namespace lq::save
