// What a synergy earns beyond its effects: its level from the profile's
// synergy XP and the effect bonus that level gives, and the XP earned per
// wave and per boss.
#include <algorithm>

#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

bool keepsNoSynergyProgress(GameMode m) {
  switch (m) {
    case GameMode::Demo:
    case GameMode::Tutorial:
    case GameMode::Coop:
    case GameMode::Rogue:
    case GameMode::TutorialChallenge:
    case GameMode::HeroShowcase:
    case GameMode::Versus:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Networked play and a missing profile use level 1 for every synergy, so
// both peers of a match apply the same effects.
double Scene::synergyLevelBonusMult(std::size_t defIndex) const {
  if (mp.conn != nullptr || saveManager == nullptr || defIndex >= data::SynergyCount) return 1.0;
  return data::SynergyLevelBonusMult(synergyLevels[defIndex]);
}

// Equipped paths count in every mode that keeps the profile's progress.
void Scene::loadActiveEvolutionPaths() {
  activeEvolutionPaths = {};
  if (saveManager == nullptr || keepsNoSynergyProgress(gameMode)) return;
  for (const data::EvolutionPath* path : saveManager->GetActiveEquippedPaths()) {
    if (path == nullptr) continue;
    const auto [i, ab] = evolutionPathSlot(path->ID);
    if (i < data::SynergyCount) activeEvolutionPaths[i][ab] = true;
  }
}

bool Scene::synergyXPAllowed() const {
  return saveManager != nullptr && !devConsolePerfTest && !replayMode && !keepsNoSynergyProgress(gameMode);
}

// Stage entry: the profile's perks and synergy levels as this encounter
// starts, and no wave damage remembered.
void Scene::loadSynergyProgress() {
  masteryPerks = saveManager != nullptr ? saveManager->GetMasteryPerkMods() : data::MasteryPerkMods{};
  synergyLevels.fill(1);
  if (saveManager != nullptr) {
    const auto defs = data::Synergies();
    for (std::size_t i = 0; i < defs.size(); ++i) synergyLevels[i] = saveManager->GetSynergyLevel(defs[i].ID);
  }
  synergyPlusActive.fill(false);
  synergyWaveDamageMarks.clear();
}

// Every member of every standing synergy, with its damage so far; a tower
// in several synergies is remembered once.
void Scene::snapshotSynergyWaveDamage() {
  synergyWaveDamageMarks.clear();
  if (!synergyXPAllowed()) return;
  for (const ActiveSynergy& r : activeSynergies) {
    for (const Tower* t : r.Towers) {
      if (synergyWaveDamageMarks.size() == synergyWaveDamageMarks.capacity() && capacityFrozen) {
        ++synergyAdmissionSkipped;
        continue;
      }
      synergyWaveDamageMarks.emplace_back(t->ID, t->TotalDamage);
    }
  }
  std::sort(synergyWaveDamageMarks.begin(), synergyWaveDamageMarks.end());
  synergyWaveDamageMarks.erase(std::unique(synergyWaveDamageMarks.begin(), synergyWaveDamageMarks.end(),
                                           [](const auto& a, const auto& b) { return a.first == b.first; }),
                               synergyWaveDamageMarks.end());
}

// 4 XP for a synergy whose every member dealt damage during the wave, else
// 1; each record earns on its own, so two instances earn twice.
void Scene::awardSynergyXP() {
  if (!synergyXPAllowed()) return;
  for (const ActiveSynergy& r : activeSynergies) {
    bool allDealt = true;
    for (const Tower* t : r.Towers) {
      const auto it = std::lower_bound(synergyWaveDamageMarks.begin(), synergyWaveDamageMarks.end(),
                                       std::pair<std::uint32_t, double>{t->ID, -1.0});
      allDealt = allDealt && it != synergyWaveDamageMarks.end() && it->first == t->ID && t->TotalDamage > it->second;
    }
    saveManager->AddSynergyXP(r.Def->ID, allDealt ? 4 : 1);
  }
}

void Scene::awardSynergyBossXP() {
  if (!synergyXPAllowed()) return;
  for (const ActiveSynergy& r : activeSynergies) saveManager->AddSynergyXP(r.Def->ID, 10);
}

void Scene::snapshotSynergyRunStartXP() {
  synergyRunStartXP.fill(0);
  synergyRunStartKept = synergyXPAllowed();
  if (!synergyRunStartKept) return;
  const auto defs = data::Synergies();
  for (std::size_t i = 0; i < defs.size(); ++i) synergyRunStartXP[i] = saveManager->GetSynergyXP(defs[i].ID);
}

// Read once when the result is decided; no rows when the run keeps no
// synergy progress.
void Scene::computeEndSynergyProgress() {
  finalSynergyProgressCount = 0;
  if (!synergyXPAllowed() || !synergyRunStartKept) return;
  synergyXPTable now{};
  const auto defs = data::Synergies();
  for (std::size_t i = 0; i < defs.size(); ++i) now[i] = saveManager->GetSynergyXP(defs[i].ID);
  finalSynergyProgressCount = endSynergyProgressRows(synergyRunStartXP, now, finalSynergyProgress);
}

}  // namespace lq::gameplay
