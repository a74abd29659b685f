// The wave preview's rows for the next wave and, in a roguelike run with
// wave intel, the waves after it. Rebuilt only when the next wave, the wave
// list or the mode changes; every list keeps its storage, reserved at entry,
// so the frame's check is one comparison of the key.
#include <algorithm>

#include "internal/data/endless_waves.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

namespace {

// Kinds and counts of a wave, summed over its groups; false when empty.
bool gatherWaveCounts(const data::WaveDef& wave, std::vector<wavePreviewCount>& counts) {
  counts.clear();
  for (const data::WaveSpawn& g : wave.Spawns) {
    std::string_view id = g.EnemyID.view();
    auto it = std::find_if(counts.begin(), counts.end(), [id](const wavePreviewCount& c) { return c.id == id; });
    if (it == counts.end()) {
      if (counts.size() == counts.capacity()) continue;  // past the reserved kinds
      counts.push_back({id, 0});
      it = counts.end() - 1;
    }
    it->count += g.Count;
  }
  if (counts.empty()) return false;
  sortWavePreviewEnemyIDs(counts);
  return true;
}

void appendEntries(const std::vector<wavePreviewCount>& counts, std::vector<wavePreviewEntry>& entries) {
  entries.clear();
  for (const wavePreviewCount& c : counts) {
    wavePreviewEntry e;
    if (entries.size() < entries.capacity() && wavePreviewEntryFor(c, e)) entries.push_back(e);
  }
}

}  // namespace

void Scene::prepareWavePreview() {
  tc.nextWaveNum = 0;
  tc.nextWaveMode = -1;
  tc.nextWaveComp.clear();
  tc.nextWaveComp.reserve(WavePreview::kKinds);
  tc.nextWaveCounts.clear();
  tc.nextWaveCounts.reserve(WavePreview::kKinds);
  tc.previewWave.Spawns.reserve(static_cast<std::size_t>(data::EndlessWaveSpawnCapacity));
  auto range = static_cast<std::size_t>(std::max<std::int64_t>(0, rogueWaveIntelRange));
  if (tc.intelWaves.size() < range) tc.intelWaves.resize(range);
  for (waveIntelEntry& w : tc.intelWaves) w.Entries.reserve(WavePreview::kKinds);
  tc.intelWaveCount = 0;
}

const data::WaveDef* Scene::nextWaveForPreview(std::int64_t n) {
  auto authored = static_cast<std::int64_t>(waves.size());
  if (n >= 1 && n <= authored) return &waves[static_cast<std::size_t>(n - 1)];
  if (gameMode != GameMode::Endless && gameMode != GameMode::Daily) return nullptr;
  // Generated into the HUD's own wave, so looking ahead never touches the
  // wave runtime's buffers or counters.
  const data::EnemyDef* boss = data::isEndlessBossWave(n) ? preparedProceduralBoss(n, dailySeed) : nullptr;
  if (!data::GenerateEndlessWaveInto(tc.previewWave, n, authored, dailySeed, boss)) return nullptr;
  return &tc.previewWave;
}

void Scene::clearNextWavePreviewEntries() {
  tc.nextWaveNum = 0;
  tc.nextWaveComp.clear();
  tc.intelWaveCount = 0;
}

void Scene::refreshNextWavePreview(std::int64_t n) {
  auto total = static_cast<std::int64_t>(waves.size());
  auto mode = static_cast<std::int64_t>(gameMode);
  if (tc.nextWaveNum == n && tc.nextWaveTotal == total && tc.nextWaveMode == mode) return;
  tc.nextWaveNum = n;
  tc.nextWaveTotal = total;
  tc.nextWaveMode = mode;
  tc.nextWaveComp.clear();
  tc.intelWaveCount = 0;
  const data::WaveDef* wave = nextWaveForPreview(n);
  if (wave == nullptr || !gatherWaveCounts(*wave, tc.nextWaveCounts)) return;
  appendEntries(tc.nextWaveCounts, tc.nextWaveComp);
  // Intel reads the authored list only and stops at its end.
  for (std::int64_t k = 1; k <= rogueWaveIntelRange && tc.intelWaveCount < tc.intelWaves.size(); ++k) {
    std::int64_t w = n + k;
    if (w > total) break;
    if (!gatherWaveCounts(waves[static_cast<std::size_t>(w - 1)], tc.nextWaveCounts)) continue;
    waveIntelEntry& slot = tc.intelWaves[tc.intelWaveCount++];
    slot.WaveNum = w;
    appendEntries(tc.nextWaveCounts, slot.Entries);
  }
}

void Scene::refreshWavePreviewEntries(bool hasNext) {
  if (hasNext) {
    refreshNextWavePreview(waveMgr.number + 1);
  } else {
    clearNextWavePreviewEntries();
  }
}

std::span<const waveIntelEntry> Scene::intelWavePreview() const { return {tc.intelWaves.data(), tc.intelWaveCount}; }

}  // namespace lq::gameplay
