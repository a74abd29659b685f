#include "internal/scenes/gameplay/wavegen/active_wave.h"

#include <utility>

namespace lq::wavegen {
namespace {

// Zero a finished record, keeping both arrays' storage.
void clearRecord(ActiveWave& record) {
  record.WaveNum = 0;
  record.WaveDef.Number = 0;
  record.WaveDef.Spawns.clear();
  record.WaveDef.BonusCurrency = 0;
  record.Timer = 0;
  record.Spawns.clear();
  record.Done = false;
}

}  // namespace

ActiveWave NewActiveWave(std::int64_t w, const data::WaveDef& def) {
  ActiveWave wave;
  wave.WaveNum = w;
  wave.WaveDef = def;
  wave.Spawns.resize(def.Spawns.size());
  return wave;
}

bool ResetActiveWave(ActiveWave& record, std::int64_t w, const data::WaveDef& def) {
  std::size_t n = def.Spawns.size();
  if (record.Spawns.capacity() < n || record.WaveDef.Spawns.capacity() < n) return false;
  record.WaveNum = w;
  record.WaveDef.Number = def.Number;
  record.WaveDef.Spawns.assign(def.Spawns.begin(), def.Spawns.end());
  record.WaveDef.BonusCurrency = def.BonusCurrency;
  record.Timer = 0;
  record.Spawns.assign(n, SpawnState{});
  record.Done = false;
  return true;
}

RemovedWaves RemoveCompleted(std::span<ActiveWave> active) {
  std::int64_t bonus = 0;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < active.size(); ++i) {
    if (active[i].Done) {
      bonus += active[i].WaveDef.BonusCurrency;
      continue;
    }
    if (kept != i) std::swap(active[kept], active[i]);
    ++kept;
  }
  for (std::size_t i = kept; i < active.size(); ++i) clearRecord(active[i]);
  return {active.first(kept), bonus};
}

}  // namespace lq::wavegen
