// Fixtures for the synergy tests: a profile that holds each synergy's XP and
// seen mark and records the XP the encounter adds (reading and recording
// allocate nothing once a synergy is marked), and a build fixture that
// places towers at exact spots.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "internal/data/synergies.h"
#include "internal/scenes/gameplay/build_actions_test_util.h"

namespace lq::gameplay::testing {

class SynergySaves : public RecordingSaveManager {
 public:
  SynergySaves() { added.reserve(4096); }
  std::int64_t GetSynergyLevel(std::string_view id) override {
    const auto it = xp.find(id);
    return data::SynergyLevelFromXP(it == xp.end() ? 0 : it->second);
  }
  bool IsSynergySeen(std::string_view id) override { return seen.contains(id); }
  void MarkSynergySeen(std::string_view id) override { seen.insert(std::string(id)); }
  bool IsSynergyPlusSeen(std::string_view id) override { return plusSeen.contains(id); }
  void MarkSynergyPlusSeen(std::string_view id) override { plusSeen.insert(std::string(id)); }
  // A synergy with a saved entry also gains what is added.
  void AddSynergyXP(std::string_view id, std::int64_t amount) override {
    added.emplace_back(id, amount);
    if (const auto it = xp.find(id); it != xp.end()) it->second += amount;
  }
  std::int64_t GetSynergyXP(std::string_view id) override {
    const auto it = xp.find(id);
    return it == xp.end() ? 0 : it->second;
  }
  data::MasteryPerkMods GetMasteryPerkMods() override { return perks; }
  std::vector<const data::EvolutionPath*> GetActiveEquippedPaths() override { return equipped; }

  std::int64_t Added(std::string_view id) const {
    std::int64_t sum = 0;
    for (const auto& [key, amount] : added) sum += key == id ? amount : 0;
    return sum;
  }

  std::map<std::string, std::int64_t, std::less<>> xp;
  std::set<std::string, std::less<>> seen;
  std::set<std::string, std::less<>> plusSeen;
  // Views of the catalogue's IDs, which outlive every test.
  std::vector<std::pair<std::string_view, std::int64_t>> added;
  data::MasteryPerkMods perks;
  std::vector<const data::EvolutionPath*> equipped;
};

class SynergyTest : public BuildTest {
 protected:
  // Levels and perks as stage entry reads them from the profile.
  void UseSaves() {
    scene->saveManager = &saves;
    scene->loadSynergyProgress();
  }
  std::int64_t Count(std::string_view id) const {
    std::int64_t n = 0;
    for (const ActiveSynergy& r : scene->activeSynergies) n += r.Def->ID == id ? 1 : 0;
    return n;
  }

  SynergySaves saves;
};

}  // namespace lq::gameplay::testing
