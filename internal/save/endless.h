// The endless-gate run in progress, as the profile keeps it for resuming.
#pragma once

#include <cstdint>
#include <string>

#include "internal/data/towers.h"
#include "internal/save/record_types.h"

namespace lq::save {

// One placed tower of the run.
struct SavedEndlessTower {
  std::string TowerID;
  double X = 0;
  double Y = 0;
  std::int64_t Level = 0;  // upgrade level 0 to 3
  bool Locked = false;
  // The player's choice; Default (-1) means the tower's own mode.
  data::TargetMode TargetingOverride = data::TargetMode::First;
  std::int8_t TargetFilter = 0;  // 1 prefer ground, 2 prefer flying, 3 flying only
  // Index into the tower-mode name table; 0 is the standard mode.
  std::int64_t ActiveMode = 0;
  List<std::string> Skills;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("tower_id", self.TowerID);
    f("x", self.X);
    f("y", self.Y);
    f("level", self.Level);
    f("locked", self.Locked, kOmitEmpty);
    f("targeting_override", self.TargetingOverride, kOmitEmpty);
    f("target_filter", self.TargetFilter, kOmitEmpty);
    f("active_mode", self.ActiveMode, kOmitEmpty);
    f("skills", self.Skills, kOmitEmpty);
  }

  friend bool operator==(const SavedEndlessTower&, const SavedEndlessTower&) = default;
};

struct EndlessSaveData {
  std::int64_t LevelID = 0;
  std::int64_t GateIndex = 0;
  std::int64_t Wave = 0;
  std::int64_t Lives = 0;
  std::int64_t Currency = 0;
  std::int64_t Score = 0;
  std::int64_t Seed = 0;
  List<SavedEndlessTower> Towers;  // in the encounter's tower order
  std::int64_t StartTime = 0;      // Unix seconds
  std::int64_t SavedAt = 0;        // Unix seconds

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("level_id", self.LevelID);
    f("gate_index", self.GateIndex, kOmitEmpty);
    f("wave", self.Wave);
    f("lives", self.Lives);
    f("currency", self.Currency);
    f("score", self.Score);
    f("seed", self.Seed, kOmitEmpty);
    f("towers", self.Towers, kOmitEmpty);
    f("start_time", self.StartTime, kOmitEmpty);
    f("saved_at", self.SavedAt, kOmitEmpty);
  }

  friend bool operator==(const EndlessSaveData&, const EndlessSaveData&) = default;
};

}  // namespace lq::save
