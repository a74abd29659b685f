#include "internal/data/training.h"

#include <algorithm>
#include <array>
#include <vector>

#include "internal/data/tower_showcase.h"
#include "internal/data/towers.h"

namespace lq::data {
namespace {

std::vector<TrainingLesson>& lessons() {
  static std::vector<TrainingLesson> list = {
      {"basics", "BASIC DEFENSE", "Place a Pulse, watch it fight, and buy an upgrade. About 2 minutes.", "basic", ""},
      {"controls", "GROUPS & WAVE CONTROLS",
       "Practice group upgrades, early waves, auto-send, and game speed. About 3 minutes.", "controls", ""},
      {"ability_fortissimo", "AIM AN ZAVO ABILITY",
       "Cast Fortissimo around a tower and watch its temporary damage boost. About 1 minute.", "ability", ""},
      {"hero_overture", "OVERTURE",
       "Place Overture and see its orbiting projectiles build momentum. About 1 minute.", "hero", "hero_overture"},
      {"hero_adagio", "ADAGIO", "Freeze an enemy group and see the shatter spread. About 1 minute.", "hero",
       "hero_adagio"},
      {"hero_staccato", "STACCATO", "Pierce lined-up enemies and see accuracy increase damage. About 1 minute.",
       "hero", "hero_staccato"},
      {"hero_crescendo", "CRESCENDO", "Support a Pulse while Crescendo charges a powerful blast. About 1 minute.",
       "hero", "hero_crescendo"},
      {"hero_cacophony", "CACOPHONY", "Watch stacking damage reward sustained attacks. About 1 minute.", "hero",
       "hero_cacophony"},
  };
  return list;
}

// Pulse is covered by the basics lesson; the Missile Launcher has no showcase.
constexpr std::array<std::string_view, 14> kSpecialists = {
    "splash", "beam",  "rapid", "slowing", "poison",    "tesla",    "sniper",
    "gravity", "prism", "nexus", "tempo",  "disruptor", "sentinel", "drone"};

}  // namespace

std::span<const TrainingLesson> TrainingLessons() { return lessons(); }

const TrainingLesson* GetTrainingLesson(std::string_view id) {
  auto it = std::ranges::find(lessons(), id, &TrainingLesson::ID);
  return it == lessons().end() ? nullptr : &*it;
}

void RegisterTrainingLessons() {
  for (std::string_view id : kSpecialists) {
    const TowerDef* tower = GetTower(id);
    std::optional<TowerShowcaseDef> showcase = GetTowerShowcase(id);
    if (tower == nullptr || !showcase) continue;
    lessons().push_back({.ID = "tower_" + std::string(id),
                         .Title = tower->Name,
                         .Description = showcase->PlayHint + " Short demonstration.",
                         .Kind = "specialist",
                         .Tower = std::string(id)});
  }
}

}  // namespace lq::data
