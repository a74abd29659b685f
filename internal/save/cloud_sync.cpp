// The manager's cloud mirror when none is configured: nothing is mirrored,
// no conflict can arise, and asking to settle or retry one says why not.
#include "internal/save/cloud_sync.h"

#include "internal/save/manager.h"

namespace lq::save {

std::string_view CloudSyncStatusString(CloudSyncStatus status) {
  switch (status) {
    case CloudSyncStatus::Disabled: return "DISABLED";
    case CloudSyncStatus::Synced: return "SYNCED";
    case CloudSyncStatus::Uploading: return "UPLOADING";
    case CloudSyncStatus::Downloading: return "DOWNLOADING";
    case CloudSyncStatus::Conflict: return "CONFLICT";
    case CloudSyncStatus::Error: return "ERROR";
    case CloudSyncStatus::Offline: return "OFFLINE";
  }
  return "UNKNOWN";
}

save::CloudSyncInfo Manager::CloudSyncInfo() const { return {.Provider = "None"}; }

bool Manager::HasCloudConflict(std::int64_t) const { return false; }

base::Status Manager::ResolveCloudConflict(std::int64_t, bool) { return base::Fail("cloud sync is not configured"); }

base::Status Manager::RetryCloudSync(std::int64_t slot) {
  if (slot < 0 || slot > 2) return base::Failf("invalid profile slot {}", slot);
  if (GetActiveSlot() != slot) return base::Failf("profile {} must be active before retrying cloud sync", slot);
  return base::Fail("cloud sync is not configured");
}

}  // namespace lq::save
