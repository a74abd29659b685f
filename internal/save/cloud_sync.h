// The state of the profile's cloud mirror as the profile screen shows it.
// This build configures no cloud provider: the manager answers as a mirror
// that is switched off.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace lq::save {

enum class CloudSyncStatus : std::int64_t {
  Disabled = 0,
  Synced = 1,
  Uploading = 2,
  Downloading = 3,
  Conflict = 4,
  Error = 5,
  Offline = 6,
};

// "DISABLED", "SYNCED", ...; "UNKNOWN" for any other value.
std::string_view CloudSyncStatusString(CloudSyncStatus status);

struct CloudSyncInfo {
  std::string Provider;
  CloudSyncStatus Status = CloudSyncStatus::Disabled;
  bool Available = false;
  std::string LastError;
  // Zero when never synced.
  std::chrono::system_clock::time_point LastSyncAt{};
};

}  // namespace lq::save
