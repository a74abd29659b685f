#include "internal/save/persistence.h"

#include "base/json/bind.h"
#include "base/log.h"
#include "internal/save/manager.h"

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

bool Manager::doSave() {
  std::lock_guard io(saveMu_);
  if (saveObserver_) saveObserver_(true);
  struct TellEnd {
    const std::function<void(bool)>& observer;
    ~TellEnd() {
      if (observer) observer(false);
    }
  } tellEnd{saveObserver_};

  std::string path;
  std::string_view bytes;
  {
    std::shared_lock lock(mu_);
    if (hermetic_ || activeSlot_ < 0) return true;
    path = filePath_;
    base::Result<std::string_view> encoded = base::json::Encode(profileEncoder_, *data_);
    if (!encoded) {
      LQ_LOG("[SAVE] marshal error: {}", encoded.error());
      return false;
    }
    bytes = *encoded;  // the encoder's buffer, used only under saveMu
  }
  return persistProfileSnapshot(fileOps_, path, bytes);
}

}  // namespace lq::save
