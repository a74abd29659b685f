// The endless run as the profile keeps it for resuming: written after every
// cleared wave into a scene-owned record sized at entry, so that writing
// during play allocates nothing; read back once at stage entry.
#include <chrono>

#include "internal/data/towers.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

void Scene::prepareEndlessSnapshotCapacity(const EncounterCapacityPlan& plan) {
  if (gameMode != GameMode::Endless) return;
  auto& towersOut = endlessSnapshotScratch.Towers;
  if (!towersOut) towersOut.emplace();
  towersOut->clear();
  if (towersOut->capacity() < static_cast<std::size_t>(plan.Towers)) {
    std::vector<save::SavedEndlessTower> fresh;
    fresh.reserve(static_cast<std::size_t>(plan.Towers));
    towersOut->swap(fresh);
  }
  if (auto* preparer = dynamic_cast<EndlessSnapshotCapacityPreparer*>(saveManager)) {
    preparer->PrepareEndlessSnapshotCapacity(plan.Towers);
  }
}

const save::EndlessSaveData* Scene::serializeEndlessRun() {
  if (gameMode != GameMode::Endless) return nullptr;
  save::EndlessSaveData& run = endlessSnapshotScratch;
  if (!run.Towers) run.Towers.emplace();
  run.LevelID = levelNum;
  run.GateIndex = endlessGateIndex;
  run.Wave = waveMgr.number;
  run.Lives = lives;
  run.Currency = currency;
  run.Score = score;
  run.Seed = dailySeed;
  run.Towers->clear();
  run.StartTime = 0;
  run.SavedAt = std::chrono::duration_cast<std::chrono::seconds>(
                    std::chrono::system_clock::now().time_since_epoch())
                    .count();
  for (const Tower* t : combat.towers) {
    if (t == nullptr || t->Def == nullptr) continue;
    save::SavedEndlessTower& saved = run.Towers->emplace_back();
    saved.TowerID.assign(t->Def->ID);
    saved.X = t->Pos.X;
    saved.Y = t->Pos.Y;
    saved.Level = t->Level;
    saved.Locked = t->Locked;
    saved.TargetingOverride = t->TargetingOverride;
    saved.TargetFilter = t->TargetFilter;
    saved.ActiveMode = static_cast<std::int64_t>(t->ActiveMode);
    if (saved.Skills) saved.Skills->clear();
  }
  return &run;
}

void Scene::flushEndlessSnapshot() {
  if (saveManager == nullptr || gameMode != GameMode::Endless) return;
  if (const save::EndlessSaveData* run = serializeEndlessRun()) saveManager->SaveActiveEndlessRun(run);
}

void Scene::applyEndlessSnapshot(const save::EndlessSaveData& run) {
  if (gameMode != GameMode::Endless) return;
  lives = run.Lives;
  currency = run.Currency;
  score = run.Score;
  if (run.Seed != 0) dailySeed = run.Seed;
  if (run.Wave > 0) waveMgr.number = run.Wave;
  if (!run.Towers || run.Towers->empty()) return;
  const data::Modifier mods = dailyMods;
  combat.releaseAll();
  for (const save::SavedEndlessTower& saved : *run.Towers) {
    const data::TowerDef* def = data::GetTower(saved.TowerID);
    if (def == nullptr) continue;
    Tower* t = combat.acquireTower(def, saved.X, saved.Y, mods);
    if (t == nullptr) break;
    t->ID = combat.nextTowerID++;
    while (t->Level < saved.Level && t->Level < kMaxTowerLevel) {
      ++t->Level;
      t->recalculateStats();
      t->UpgradeScaleTimer = 0.3;
    }
    t->Locked = saved.Locked;
    t->TargetingOverride = saved.TargetingOverride;
    t->TargetFilter = saved.TargetFilter;
    t->ActiveMode = static_cast<TowerMode>(saved.ActiveMode);
    t->recalculateStats();
    combat.towers.push_back(t);
  }
  combat.markTowersChanged();
}

}  // namespace lq::gameplay
