#include "internal/save/endless_snapshot.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace lq::save {
namespace {

void copyTowerInto(SavedEndlessTower& stored, const SavedEndlessTower& tower) {
  stored.TowerID.assign(tower.TowerID);
  stored.X = tower.X;
  stored.Y = tower.Y;
  stored.Level = tower.Level;
  stored.Locked = tower.Locked;
  stored.TargetingOverride = tower.TargetingOverride;
  stored.TargetFilter = tower.TargetFilter;
  stored.ActiveMode = tower.ActiveMode;
  if (!tower.Skills) {
    // Absent and empty write the same; the list keeps its room.
    if (stored.Skills) stored.Skills->clear();
    return;
  }
  if (!stored.Skills) stored.Skills.emplace();
  std::vector<std::string>& skills = *stored.Skills;
  skills.resize(tower.Skills->size());
  for (std::size_t i = 0; i < skills.size(); ++i) skills[i].assign((*tower.Skills)[i]);
}

}  // namespace

void copyEndlessRunInto(EndlessSaveData& stored, const EndlessSaveData& run) {
  stored.LevelID = run.LevelID;
  stored.GateIndex = run.GateIndex;
  stored.Wave = run.Wave;
  stored.Lives = run.Lives;
  stored.Currency = run.Currency;
  stored.Score = run.Score;
  stored.Seed = run.Seed;
  stored.StartTime = run.StartTime;
  stored.SavedAt = run.SavedAt;
  if (!stored.Towers) stored.Towers.emplace();
  std::vector<SavedEndlessTower>& towers = *stored.Towers;
  const std::size_t n = run.Towers ? run.Towers->size() : 0;
  // Shrinking keeps the list's room; the towers past n are dropped.
  towers.resize(n);
  for (std::size_t i = 0; i < n; ++i) copyTowerInto(towers[i], (*run.Towers)[i]);
}

EndlessSaveData& EndlessSnapshots::storageLocked(PlayerData& d) {
  if (d.ActiveEndlessRun) return *d.ActiveEndlessRun;
  if (scratch_ && scratchOwner_ == &d) {
    d.ActiveEndlessRun = std::move(scratch_);
    scratch_.reset();
  } else {
    d.ActiveEndlessRun.emplace();
  }
  return *d.ActiveEndlessRun;
}

void EndlessSnapshots::SaveActiveEndlessRun(const EndlessSaveData* run) {
  if (run == nullptr) return;
  store_.WriteProfile([&](PlayerData& d) { copyEndlessRunInto(storageLocked(d), *run); });
  store_.requestSave();
}

std::optional<EndlessSaveData> EndlessSnapshots::GetActiveEndlessRun() const {
  return store_.ReadProfile([](const PlayerData& d) { return d.ActiveEndlessRun; });
}

void EndlessSnapshots::ClearActiveEndlessRun() {
  store_.WriteProfile([&](PlayerData& d) {
    if (!d.ActiveEndlessRun) return;
    scratch_ = std::move(d.ActiveEndlessRun);
    scratchOwner_ = &d;
    d.ActiveEndlessRun.reset();
  });
  store_.requestSave();
}

void EndlessSnapshots::PrepareEndlessSnapshotCapacity(std::int64_t towers) {
  if (towers <= 0) return;
  store_.WriteProfile([&](PlayerData& d) {
    std::optional<EndlessSaveData>* record = &d.ActiveEndlessRun;
    if (!d.ActiveEndlessRun) {
      if (!scratch_ || scratchOwner_ != &d) {
        scratch_.emplace();
        scratchOwner_ = &d;
      }
      record = &scratch_;
    }
    if (!(*record)->Towers) (*record)->Towers.emplace();
    (*record)->Towers->reserve(static_cast<std::size_t>(towers));
  });
}

}  // namespace lq::save
