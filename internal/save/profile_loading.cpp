// Profile slots: loading a slot (reading its file, recovering it from its
// rolling backups, or starting a fresh profile when the slot is empty),
// making a record the active one, and the summaries of the profile screen.
#include <algorithm>

#include "base/json/bind.h"
#include "base/log.h"
#include "internal/save/manager.h"
#include "internal/save/profile_recovery.h"

namespace lq::save {
namespace {

bool ValidSlot(std::int64_t slot) { return slot >= 0 && slot <= 2; }

base::Status DecodeProfile(std::string_view bytes, PlayerData& out) {
  out = PlayerData{};
  return base::json::Decode(bytes, out);
}

ProfileSummary Summarize(std::int64_t slot, const PlayerData& data) {
  ProfileSummary summary{.Exists = true, .Slot = slot};
  if (data.CompletedLevels) {
    for (const auto& [level, done] : *data.CompletedLevels) {
      summary.HighestLevel = std::max(summary.HighestLevel, level);
    }
  }
  if (data.StarRatings) {
    // A file may hold any ratings; their total wraps as the game's integers do.
    std::uint64_t total = 0;
    for (const auto& [level, stars] : *data.StarRatings) total += static_cast<std::uint64_t>(stars);
    summary.TotalStars = static_cast<std::int64_t>(total);
  }
  summary.Crystals = data.Crystals;
  summary.TutorialDone = data.TutorialCompleted;
  if (data.Achievements) {
    summary.AchievementCount = std::count_if(data.Achievements->begin(), data.Achievements->end(),
                                             [](const auto& entry) { return entry.second; });
  }
  return summary;
}

}  // namespace

std::string Manager::ProfilePath(std::int64_t slot) const {
  return fmt::format("{}/profile_{}.json", saveDir_, slot + 1);
}

bool Manager::IsProfileLoaded() const {
  std::shared_lock lock(mu_);
  return activeSlot_ >= 0;
}

std::int64_t Manager::GetActiveSlot() const {
  std::shared_lock lock(mu_);
  return activeSlot_;
}

base::Status Manager::LoadProfile(std::int64_t slot) {
  if (!ValidSlot(slot)) return base::Failf("invalid profile slot {}", slot);
  if (hermetic_) {
    std::shared_ptr<PlayerData> record;
    bool created = false;
    {
      std::unique_lock lock(mu_);
      std::shared_ptr<PlayerData>& kept = hermeticSlots_[slot];
      if (!kept) {
        kept = std::make_shared<PlayerData>(defaultPlayerData());
        created = true;
      }
      record = kept;
    }
    if (created) {
      LQ_LOG("[SAVE] Hermetic: created in-memory profile in slot {}", slot);
    } else {
      LQ_LOG("[SAVE] Hermetic: reactivated in-memory profile in slot {}", slot);
    }
    activateLoadedProfile(slot, "", std::move(record));
    return {};
  }

  base::Result<LoadOutcome> outcome = loadLocalProfile(slot);
  if (!outcome) return std::unexpected(outcome.error());
  if (syncProfileFromCloud(slot, outcome->created)) {
    LQ_LOG("[SAVE] Loaded profile slot {} from cloud-backed local state", slot);
  } else if (outcome->recovered) {
    LQ_LOG("[SAVE] Recovered profile slot {} from backup", slot);
  } else if (outcome->created) {
    LQ_LOG("[SAVE] Created new profile in slot {}", slot);
  } else {
    LQ_LOG("[SAVE] Loaded profile slot {} from {}", slot, ProfilePath(slot));
  }
  return {};
}

base::Result<Manager::LoadOutcome> Manager::loadLocalProfile(std::int64_t slot) {
  std::lock_guard io(saveMu_);
  std::string path = ProfilePath(slot);
  LoadOutcome outcome;
  auto record = std::make_shared<PlayerData>();

  base::Result<std::string> bytes = fileOps_.readFile(path);
  if (!bytes && !IsNotExist(bytes.error()) && !IsTooLarge(bytes.error())) {
    return std::unexpected(base::Wrap(bytes.error(), "read profile {}", slot));
  }
  // A file too large to read is recovered like one that does not decode.
  std::optional<base::Error> decodeError;
  if (bytes) {
    if (base::Status decoded = DecodeProfile(*bytes, *record); !decoded) decodeError = decoded.error();
  } else if (IsTooLarge(bytes.error())) {
    decodeError = bytes.error();
  }
  if (!bytes || decodeError) {
    base::Result<int> backup = tryRecoverProfile(
        fileOps_, path, decodeError.has_value(),
        [&](std::string_view backupBytes) { return DecodeProfile(backupBytes, *record); });
    if (!backup) return std::unexpected(base::Wrap(backup.error(), "recover profile {}", slot));
    if (*backup > 0) {
      outcome.recovered = true;
    } else if (decodeError) {
      // Nothing activated: no write can replace the file while the slot is
      // not active.
      return std::unexpected(base::Wrap(*decodeError, "profile {} unmarshal", slot));
    } else {
      *record = defaultPlayerData();
      outcome.created = true;
    }
  }

  if (record->Version < kProfileVersion) record->Version = kProfileVersion;
  activateLoadedProfile(slot, path, std::move(record));
  preparePersistenceLocked();
  return outcome;
}

void Manager::activateLoadedProfile(std::int64_t slot, std::string path, std::shared_ptr<PlayerData> record) {
  {
    std::unique_lock lock(mu_);
    data_ = std::move(record);
    activeSlot_ = slot;
    filePath_ = std::move(path);
  }
  initMaps();
}

void Manager::initMaps() {
  std::unique_lock lock(mu_);
  // A tower newly unlocked by the levels already completed is a change of
  // the profile worth writing.
  if (normalizeProfile(*data_)) requestSave();
  presentationRevision_.fetch_add(1);
}

bool Manager::syncProfileFromCloud(std::int64_t /*slot*/, bool created) {
  // This game installs no cloud mirror, so there is never a cloud copy to
  // apply; a newly created profile asks for its first write.
  if (created) requestSave();
  return false;
}

ProfileSummary Manager::PeekProfile(std::int64_t slot) const {
  ProfileSummary empty{.Slot = slot};
  if (!ValidSlot(slot)) return empty;
  if (hermetic_) {
    std::shared_lock lock(mu_);
    auto it = hermeticSlots_.find(slot);
    if (it == hermeticSlots_.end() || !it->second) return empty;
    return Summarize(slot, *it->second);
  }
  base::Result<std::string> bytes = fileOps_.readFile(ProfilePath(slot));
  if (!bytes) {
    if (!IsNotExist(bytes.error())) LQ_LOG("[SAVE] PeekProfile slot {} read error: {}", slot, bytes.error());
    return empty;
  }
  PlayerData record;
  if (base::Status decoded = DecodeProfile(*bytes, record); !decoded) {
    LQ_LOG("[SAVE] PeekProfile slot {} unmarshal error: {}", slot, decoded.error());
    return empty;
  }
  return Summarize(slot, record);
}

}  // namespace lq::save
