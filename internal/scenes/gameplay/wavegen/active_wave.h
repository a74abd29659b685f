// The records of the encounter's running waves, and the small operations on
// the list that holds them. The list owns more records than are running: the
// ones beyond its length are cleared records kept with their storage, which
// the next wave reuses so that starting a wave during play allocates nothing.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "internal/data/waves.h"

namespace lq::wavegen {

// Progress of one spawn group: entry i of ActiveWave::Spawns belongs to group i.
struct SpawnState {
  std::int64_t SpawnIndex = 0;  // stays 0: the entry's position names its group
  double Timer = 0;             // stays 0: the wave's own Timer drives admissions
  std::int64_t Count = 0;       // enemies of the group admitted so far
};

// One running wave. Each tick the wave runtime admits, per group, enemy
// number Count when Count is below the group's count and
// Count × Delay + StartAt <= Timer, at most one per group per tick.
struct ActiveWave {
  std::int64_t WaveNum = 0;  // 1 for the encounter's first wave
  data::WaveDef WaveDef;     // the wave's own copy of its definition
  double Timer = 0;          // seconds since the wave started
  std::vector<SpawnState> Spawns;
  bool Done = false;  // every group has admitted all its enemies
};

// A new record for wave w with a copy of def and one zeroed state per group.
ActiveWave NewActiveWave(std::int64_t w, const data::WaveDef& def);

// Reuses a kept record for wave w: copies def's groups into the record's own
// storage and zeroes its group states. Answers false, leaving the record as
// it was, when either of its arrays has less room than def has groups.
// Allocates nothing otherwise (group IDs longer than a string's inline room
// excepted).
bool ResetActiveWave(ActiveWave& record, std::int64_t w, const data::WaveDef& def);

struct RemovedWaves {
  std::span<ActiveWave> Active;  // the same storage, shortened to the running waves
  std::int64_t Bonus = 0;        // bonus currency of the removed waves
};

// Removes the finished waves in place, keeping the order of the others. The
// records are exchanged, never copied, so every position beyond the new
// length holds one cleared record with its own storage, ready for reuse.
RemovedWaves RemoveCompleted(std::span<ActiveWave> active);

}  // namespace lq::wavegen
