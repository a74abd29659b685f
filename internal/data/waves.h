// Waves of campaign levels: the wave and spawn-group records, and the one
// entry point that gives a level its waves. Levels 1 to 8 play authored
// lists; levels 9 to 75 are generated from the level number alone the first
// time they are asked for and kept for the rest of the process.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "internal/data/contract_json.h"
#include "internal/data/types.h"
#include "internal/data/wave_enemy_id.h"

namespace lq::data {

// One spawn group: enemy number c (from 0) is due c × Delay + StartAt
// seconds after its wave started.
struct WaveSpawn {
  WaveEnemyID EnemyID;
  std::int64_t Count = 0;
  double Delay = 0;    // seconds between two spawns of the group
  double StartAt = 0;  // seconds from the wave's start to the first spawn

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("EnemyID", self.EnemyID);
    f("Count", self.Count);
    f("Delay", self.Delay);
    f("StartAt", self.StartAt);
  }

  friend bool operator==(const WaveSpawn&, const WaveSpawn&) = default;
};

struct WaveDef {
  std::int64_t Number = 0;  // from 1
  std::vector<WaveSpawn> Spawns;
  std::int64_t BonusCurrency = 0;  // paid when the wave is done

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("Number", self.Number);
    NullWhenEmpty spawns{self.Spawns};
    f("Spawns", spawns);
    f("BonusCurrency", self.BonusCurrency);
  }

  friend bool operator==(const WaveDef&, const WaveDef&) = default;
};

// The level's waves, shared and read-only for the life of the process. Any
// level outside 1 to 75 plays level 1's waves.
//
// Generated levels are built once under a per-level once-flag, so any thread
// may ask; once a level is built, asking again only reads.
std::span<const WaveDef> GetLevelWaves(std::int64_t level);

// The enemy identifiers the level's waves field, in order of first
// appearance, without repeats.
std::vector<EnemyID> GetLevelEnemyTypes(std::int64_t level);

// Builds the waves of a level from 9 to 75; GetLevelWaves keeps the result.
std::vector<WaveDef> generateLevelWaves(std::int64_t level);

// Number of waves of a generated level (9 to 75).
std::int64_t generatedWaveCount(std::int64_t level);

}  // namespace lq::data
