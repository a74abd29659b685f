// Creating, deleting and unloading profiles. A deleted profile is never
// removed: its file and backups are renamed aside with a ".deleted." stamp,
// and a tombstone tells a cloud mirror to delete its copy too.
#include <chrono>

#include "base/log.h"
#include "internal/save/file_stamp.h"
#include "internal/save/manager.h"
#include "internal/save/tombstone.h"

namespace lq::save {

void Manager::CreateProfile(std::int64_t slot) {
  auto record = std::make_shared<PlayerData>(defaultPlayerData());
  if (hermetic_) {
    {
      std::unique_lock lock(mu_);
      hermeticSlots_[slot] = record;
    }
    activateLoadedProfile(slot, "", std::move(record));
    LQ_LOG("[SAVE] Hermetic: created in-memory profile in slot {}", slot);
    return;
  }
  activateLoadedProfile(slot, ProfilePath(slot), std::move(record));
  PreparePersistence();
  if (syncProfileFromCloud(slot, true)) {
    LQ_LOG("[SAVE] Applied cloud save to new profile slot {}", slot);
  } else {
    LQ_LOG("[SAVE] Created new profile in slot {}", slot);
  }
}

void Manager::resetActiveProfileLocked() {
  activeSlot_ = -1;
  data_ = std::make_shared<PlayerData>(defaultPlayerData());
  presentationRevision_.fetch_add(1);
}

base::Status Manager::DeleteProfile(std::int64_t slot) {
  if (slot < 0 || slot > 2) return base::Failf("invalid profile slot {}", slot);
  if (hermetic_) {
    {
      std::unique_lock lock(mu_);
      hermeticSlots_.erase(slot);
      if (activeSlot_ == slot) resetActiveProfileLocked();
    }
    LQ_LOG("[SAVE] Hermetic: deleted in-memory profile slot {}", slot);
    return {};
  }

  std::lock_guard io(saveMu_);
  base::Result<bool> moved = deleteProfileFiles(slot);
  if (!moved) return std::unexpected(moved.error());
  if (!*moved) return {};  // no file: nothing to delete, the slot stays as it is
  std::unique_lock lock(mu_);
  if (activeSlot_ == slot) resetActiveProfileLocked();
  return {};
}

base::Result<bool> Manager::deleteProfileFiles(std::int64_t slot) {
  std::string path = ProfilePath(slot);
  base::Result<bool> exists = fileOps_.pathExists(path);
  if (!exists) return std::unexpected(base::Wrap(exists.error(), "inspect profile {} before delete", slot));
  if (!*exists) return false;

  std::string tombstone = path + ".cloud-delete";
  base::Result<bool> hadTombstone = fileOps_.pathExists(tombstone);
  if (!hadTombstone) {
    return std::unexpected(
        base::Wrap(hadTombstone.error(), "inspect cloud-delete tombstone for profile {}", slot));
  }
  if (base::Status marked = markCloudDeletePending(fileOps_, path, std::chrono::system_clock::now());
      !marked) {
    return std::unexpected(base::Wrap(marked.error(), "delete profile {}", slot));
  }

  std::string stamp = FileStampNow();
  base::Result<std::string> deleted = MoveAside(fileOps_, path, "deleted", stamp);
  if (!deleted) {
    if (!*hadTombstone) (void)fileOps_.removeFile(tombstone);
    return std::unexpected(base::Wrap(deleted.error(), "delete profile {}", slot));
  }
  LQ_LOG("[SAVE] Deleted profile slot {} -> {}", slot, *deleted);

  for (int n = 1; n <= 3; ++n) {
    std::string backup = fmt::format("{}.{}", path, n);
    base::Result<bool> backupExists = fileOps_.pathExists(backup);
    if (!backupExists || !*backupExists) continue;
    (void)MoveAside(fileOps_, backup, "deleted", stamp);
  }
  (void)fileOps_.syncFolder(saveDir_);
  return true;
}

void Manager::UnloadProfile() {
  FlushNow();
  std::unique_lock lock(mu_);
  resetActiveProfileLocked();
}

}  // namespace lq::save
