// The endless run in progress, kept in the profile for resuming: stored after
// every cleared wave, read by the hub, cleared when the run ends. Storing
// overwrites the profile's own record in place, so once its tower list and
// each tower's skill list have grown to the run's size a store allocates
// nothing; a cleared record is kept by the manager and reused by the next
// store on the same profile.
#pragma once

#include <cstdint>
#include <optional>

#include "internal/save/endless.h"
#include "internal/save/profile.h"
#include "internal/save/profile_store.h"

namespace lq::save {

// ---- Rules, run by a caller that holds the data lock.

// Copies run into stored field by field, reusing the storage stored already
// owns: its tower list, each tower's texts and skill list.
void copyEndlessRunInto(EndlessSaveData& stored, const EndlessSaveData& run);

// ---- The manager's operations.
class EndlessSnapshots : ProfileArea {
 public:
  // Copies the run into the profile; the caller may change or reuse its
  // record at once. Null does nothing; otherwise always requests a save.
  void SaveActiveEndlessRun(const EndlessSaveData* run);
  // A copy the caller owns; none when no run is stored.
  std::optional<EndlessSaveData> GetActiveEndlessRun() const;
  // Always requests a save, also when no run is stored.
  void ClearActiveEndlessRun();
  // Room for a run of this many towers, so storing one allocates no tower
  // list. Changes no profile value and requests no save.
  void PrepareEndlessSnapshotCapacity(std::int64_t towers);

 protected:
  explicit EndlessSnapshots(ProfileStore& store) : ProfileArea(store) {}

 private:
  // The record to store into: the profile's own, else the one a clear left
  // behind on this same profile, else a new one.
  EndlessSaveData& storageLocked(PlayerData& d);

  // Guarded by the store's data lock. A cleared run, kept for its storage,
  // and the profile it was cleared from.
  std::optional<EndlessSaveData> scratch_;
  const PlayerData* scratchOwner_ = nullptr;
};

}  // namespace lq::save
