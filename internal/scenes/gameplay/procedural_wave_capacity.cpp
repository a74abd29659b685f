#include "internal/scenes/gameplay/procedural_wave_capacity.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

#include "internal/data/custom_stub.h"
#include "internal/data/endless_waves.h"
#include "internal/data/rogue_protocol.h"
#include "internal/data/seeded_rng.h"
#include "internal/maze/waves.h"
#include "internal/scenes/gameplay/hud_numbers.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

bool hasMarker(const data::WaveDef& wave) {
  return std::any_of(wave.Spawns.begin(), wave.Spawns.end(),
                     [](const data::WaveSpawn& s) { return s.EnemyID == kProceduralBossMarker; });
}

// Zeroes every element up to the capacity, keeps the array when it has room
// for n, else replaces it with one of exactly n; length 0.
template <typename V>
void prepareEncounterSlice(V& v, std::size_t n) {
  v.clear();
  if (v.capacity() < n) {
    V fresh;
    fresh.reserve(n);
    v.swap(fresh);
  }
}

}  // namespace

std::int64_t markerBossSeed(std::int64_t waveNum, std::int64_t simSeed) {
  return data::wrappingSeed(waveNum, 25214903917, simSeed);
}

bool Scene::usesStandardEndlessGenerator() const {
  return gameMode == GameMode::Endless || gameMode == GameMode::Daily ||
         gameMode == GameMode::Escalation;
}

bool Scene::usesProceduralEndlessGenerator() const {
  return usesStandardEndlessGenerator() || gameMode == GameMode::Versus ||
         (gameMode == GameMode::Custom && custom.endless) ||
         (gameMode == GameMode::Maze && mazeMode.endless);
}

void Scene::registerEncounterEnemyDef(std::shared_ptr<const data::EnemyDef> def) {
  if (!data::RegisterEnemyDef(def)) return;
  dynamicEnemyDefs[def->ID] = std::move(def);
}

// The prepared boss of the pair, when the enemy table still holds it.
const data::EnemyDef* Scene::preparedProceduralBoss(std::int64_t waveNum, std::int64_t seed) const {
  for (const proceduralBossDefSlot& slot : proceduralBossDefs) {
    if (slot.waveNum == waveNum && slot.seed == seed && slot.def &&
        data::GetEnemy(slot.def->ID) == slot.def.get()) {
      return slot.def.get();
    }
  }
  return nullptr;
}

void Scene::prepareProceduralBossDef(std::int64_t waveNum, std::int64_t seed) {
  if (preparedProceduralBoss(waveNum, seed) != nullptr) return;
  auto def = std::make_shared<const data::EnemyDef>(data::GenerateRogueProtocol(waveNum, seed));
  presentation->PrewarmBossTexts(def->BossName);
  registerEncounterEnemyDef(def);
  proceduralBossDefs.push_back({waveNum, seed, std::move(def)});
}

void Scene::prepareProceduralWaveCapacity(const EncounterCapacityPlan& plan) {
  prepareEncounterSlice(proceduralWave.Spawns, static_cast<std::size_t>(plan.WaveSpawnGroups));
  prepareEncounterSlice(proceduralBossDefs, static_cast<std::size_t>(plan.ProceduralBossDefs));
  proceduralWaveAdmissionSkipped = 0;

  const std::int64_t counter = waveNumber();
  const std::int64_t remaining = std::max<std::int64_t>(0, static_cast<std::int64_t>(waves.size()) - counter);
  const std::int64_t labels =
      usesProceduralEndlessGenerator() ? std::max(plan.ProceduralWaves, remaining) : remaining;
  proceduralWaveLabelFirst = std::max<std::int64_t>(1, counter + 1);
  const auto count = static_cast<std::size_t>(labels);
  prepareEncounterSlice(proceduralWaveLabels, count);
  prepareEncounterSlice(proceduralWaveClearLabels, count);
  prepareEncounterSlice(proceduralWaveLabelArena, kWaveLabelBytes * count);
  prepareEncounterSlice(proceduralWaveClearLabelArena, kWaveClearLabelBytes * count);
  proceduralWaveLabelArena.resize(kWaveLabelBytes * count);
  proceduralWaveClearLabelArena.resize(kWaveClearLabelBytes * count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::int64_t n = proceduralWaveLabelFirst + static_cast<std::int64_t>(i);
    char* number = proceduralWaveLabelArena.data() + kWaveLabelBytes * i;
    const decimalDigits digits(n);
    std::copy_n(digits.text, std::min(digits.len, kWaveLabelBytes), number);
    proceduralWaveLabels.emplace_back(number, std::min(digits.len, kWaveLabelBytes));
    char* clear = proceduralWaveClearLabelArena.data() + kWaveClearLabelBytes * i;
    char* out = fmt::format_to(clear, "WAVE {} CLEAR", n);
    proceduralWaveClearLabels.emplace_back(clear, static_cast<std::size_t>(out - clear));
  }

  if (plan.ProceduralBossDefs > 0) {
    dynamicEnemyDefs.reserve(static_cast<std::size_t>(plan.ProceduralBossDefs));
    data::ReserveEnemyTable(static_cast<std::size_t>(plan.ProceduralBossDefs));
    for (std::size_t i = 0; i < waves.size(); ++i) {
      const auto w = static_cast<std::int64_t>(i) + 1;
      if (hasMarker(waves[i])) prepareProceduralBossDef(w, markerBossSeed(w, simRNGSeed));
    }
  }

  const bool mazeEndless = gameMode == GameMode::Maze && mazeMode.endless;
  if ((usesStandardEndlessGenerator() || mazeEndless) && plan.ProceduralWaves > 0) {
    const std::int64_t bosses = plan.ProceduralWaves / 50;
    const std::int64_t start = std::max<std::int64_t>(counter + 1, 50);
    const std::int64_t first = (start + 49) / 50;
    for (std::int64_t j = 0; j < bosses; ++j) {
      const std::int64_t w = (first + j) * 50;
      prepareProceduralBossDef(w, mazeEndless ? markerBossSeed(w, simRNGSeed) : dailySeed);
    }
  }
}

std::pair<std::string_view, bool> Scene::preparedWaveNumberLabel(std::int64_t n) {
  const std::int64_t i = n - proceduralWaveLabelFirst;
  if (i >= 0 && i < static_cast<std::int64_t>(proceduralWaveLabels.size())) {
    return {proceduralWaveLabels[static_cast<std::size_t>(i)], true};
  }
  if (capacityFrozen) return {{}, false};
  waveLabelScratch = fmt::format("{}", n);
  return {waveLabelScratch, true};
}

std::string_view Scene::preparedWaveClearLabel(std::int64_t n) {
  const std::int64_t i = n - proceduralWaveLabelFirst;
  if (i >= 0 && i < static_cast<std::int64_t>(proceduralWaveClearLabels.size())) {
    return proceduralWaveClearLabels[static_cast<std::size_t>(i)];
  }
  if (capacityFrozen) return "WAVE CLEAR";
  waveLabelScratch = fmt::format("WAVE {} CLEAR", n);
  return waveLabelScratch;
}

bool Scene::proceduralWavePrepared(std::int64_t n) const {
  const std::int64_t i = n - proceduralWaveLabelFirst;
  return !capacityFrozen || (i >= 0 && i < static_cast<std::int64_t>(proceduralWaveLabels.size()));
}

const data::WaveDef* Scene::rejectProceduralWave() {
  ++proceduralWaveAdmissionSkipped;
  return nullptr;
}

// Bosses that the allocating generator registered are the encounter's own.
void Scene::trackGeneratedEnemyDefs(const data::WaveDef& wave) {
  for (const data::WaveSpawn& s : wave.Spawns) {
    if (s.EnemyID == kProceduralBossMarker || !s.EnemyID.view().starts_with("rogue_")) continue;
    for (const data::EnemyTableEntry& entry : data::EnemyTable()) {
      if (entry.Def != nullptr && entry.Def->ID == s.EnemyID.view() && entry.Generated) {
        dynamicEnemyDefs[entry.Def->ID] = entry.Generated;
      }
    }
  }
}

const data::WaveDef* Scene::generateEndlessWavePrepared(std::int64_t n, std::int64_t baseWaves,
                                                        std::int64_t seed) {
  if (!proceduralWavePrepared(n)) return rejectProceduralWave();
  const data::EnemyDef* boss = nullptr;
  bool allocate = false;
  if (data::isEndlessBossWave(n)) {
    boss = preparedProceduralBoss(n, seed);
    allocate = boss == nullptr;
  }
  if (!allocate && data::GenerateEndlessWaveInto(proceduralWave, n, baseWaves, seed, boss)) {
    return &proceduralWave;
  }
  if (capacityFrozen) return rejectProceduralWave();
  proceduralWave = data::GenerateEndlessWave(n, baseWaves, seed);
  trackGeneratedEnemyDefs(proceduralWave);
  return &proceduralWave;
}

const data::WaveDef* Scene::generateCustomEndlessWavePrepared(std::int64_t n) {
  if (!proceduralWavePrepared(n)) return rejectProceduralWave();
  const double difficulty = levelDifficulty > 0 ? levelDifficulty : 1.0;
  if (data::GenerateCustomEndlessWaveInto(proceduralWave, n, custom.baseWaveCount, difficulty,
                                          custom.bossFreq, custom.enabledEnemies)) {
    return &proceduralWave;
  }
  if (capacityFrozen) return rejectProceduralWave();
  proceduralWave = data::GenerateCustomEndlessWave(n, custom.baseWaveCount, difficulty,
                                                   custom.bossFreq, custom.enabledEnemies);
  return &proceduralWave;
}

const data::WaveDef* Scene::generateMazeEndlessWavePrepared(std::int64_t n, std::int64_t baseWaves, double difficulty) {
  if (!proceduralWavePrepared(n)) return rejectProceduralWave();
  if (maze::GenerateMazeEndlessWaveInto(proceduralWave, n, baseWaves, difficulty)) return &proceduralWave;
  if (capacityFrozen) return rejectProceduralWave();
  proceduralWave = maze::GenerateMazeEndlessWave(n, baseWaves, difficulty);
  return &proceduralWave;
}

void Scene::releaseProceduralWaveStorage() {
  proceduralWave.Spawns.clear();
  proceduralBossDefs.clear();
  proceduralWaveLabels.clear();
  proceduralWaveClearLabels.clear();
  proceduralWaveLabelArena.clear();
  proceduralWaveClearLabelArena.clear();
  proceduralWaveLabelFirst = 0;
  proceduralWaveAdmissionSkipped = 0;
  for (const auto& [id, def] : dynamicEnemyDefs) data::ReleaseEnemyDef(*def);
  dynamicEnemyDefs.clear();
}

}  // namespace lq::gameplay
