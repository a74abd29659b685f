// The single-file save of earlier versions: "save.json" held one profile and
// the settings side by side. It is brought into the slot layout once, at
// start-up, before the settings are read: moved from the old home-folder
// location into the application folder, then split into profile_1.json and
// settings.json and moved aside with a ".migrated." stamp.
#include <cstdlib>

#include "base/json/bind.h"
#include "base/log.h"
#include "internal/save/file_stamp.h"
#include "internal/save/manager.h"
#include "internal/save/atomic_replace.h"
#include "internal/save/settings_codec.h"

namespace lq::save {

void Manager::handleMigration() {
  std::string home = homeDir_;
  if (home.empty()) {
    const char* env = std::getenv("HOME");
    home = env ? env : "";
  }
  if (home.empty()) return;
  std::string target = saveDir_ + "/save.json";
  if (base::Result<bool> exists = fileOps_.pathExists(target); exists && *exists) return;

  std::string legacyFolder = home + "/.glyph_bulwark";
  std::string candidate = legacyFolder + "/save.json";
  if (base::Result<bool> found = fileOps_.pathExists(candidate); !found || !*found) return;
  base::Result<std::string> bytes = fileOps_.readFile(candidate);
  if (!bytes) return;
  if (!fileOps_.makeFolders(saveDir_, 0755)) return;
  // Through a temporary file: a crash mid-copy must not leave a half file
  // that would stop the copy from being tried again.
  if (!replaceFileAtomically(fileOps_, target, *bytes, 0644)) return;
  base::Result<std::string> copied = fileOps_.readFile(target);
  if (!copied || *copied != *bytes) return;
  (void)fileOps_.removeFile(candidate);
  (void)fileOps_.removeFile(legacyFolder);  // only when it held nothing else
}

void Manager::migrateToProfiles() {
  std::string legacy = saveDir_ + "/save.json";
  if (base::Result<bool> exists = fileOps_.pathExists(legacy); exists && !*exists) return;
  std::string profile = ProfilePath(0);
  if (base::Result<bool> migrated = fileOps_.pathExists(profile); migrated && *migrated) return;

  LQ_LOG("[SAVE] Migrating save.json to profile system...");
  base::Result<std::string> bytes = fileOps_.readFile(legacy);
  if (!bytes) {
    LQ_LOG("[SAVE] migration read error: {}", bytes.error());
    return;
  }
  // Keys the old file lacks keep their new-profile and default values.
  PlayerData data = defaultPlayerData();
  if (base::Status decoded = base::json::Decode(*bytes, data); !decoded) {
    LQ_LOG("[SAVE] migration unmarshal player data error: {}", decoded.error());
    return;
  }
  save::Settings settings = defaultSettingsForPlatform("darwin");
  if (base::Status decoded = base::json::Decode(*bytes, settings); !decoded) {
    LQ_LOG("[SAVE] migration unmarshal settings error: {}", decoded.error());
    return;
  }

  base::Result<std::string_view> profileBytes = base::json::Encode(profileEncoder_, data);
  if (!profileBytes) {
    LQ_LOG("[SAVE] migration marshal profile error: {}", profileBytes.error());
    return;
  }
  // Both files go through a temporary file, so a crash never leaves a half
  // profile_1.json that would stop the migration from running again.
  if (auto written = replaceFileAtomically(fileOps_, profile, *profileBytes, 0644); !written) {
    LQ_LOG("[SAVE] migration write profile error: {}", written.error().error);
    return;
  }
  // The profile's bytes are on disk; its writer is free for the settings.
  base::Result<std::string_view> settingsBytes = encodeSettings(profileEncoder_, &settings);
  if (!settingsBytes) {
    LQ_LOG("[SAVE] migration marshal settings error: {}", settingsBytes.error());
    return;
  }
  if (auto written = replaceFileAtomically(fileOps_, saveDir_ + "/settings.json", *settingsBytes, 0644);
      !written) {
    LQ_LOG("[SAVE] migration write settings error: {}", written.error().error);
    return;
  }

  (void)MoveAside(fileOps_, legacy, "migrated", FileStampNow());
  for (int n = 1; n <= 3; ++n) {
    std::string backup = fmt::format("{}.{}", legacy, n);
    if (base::Result<bool> exists = fileOps_.pathExists(backup); exists && *exists) {
      (void)fileOps_.renameFile(backup, fmt::format("{}.{}", profile, n));
    }
  }
  LQ_LOG("[SAVE] Migration complete: save.json -> profile_1.json + settings.json");
}

}  // namespace lq::save
