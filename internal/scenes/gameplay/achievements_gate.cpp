// The achievements gate: modes that may not award achievements park the
// service for the encounter; the next encounter of another mode takes it back.
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

bool Scene::achievementsSuspended() const {
  switch (gameMode) {
    case GameMode::Custom:
    case GameMode::Coop:
    case GameMode::Rogue:
    case GameMode::Maze:
    case GameMode::Synesthesia:
    case GameMode::Escalation:
    case GameMode::HeroShowcase:
    case GameMode::Versus:
      return true;
    default:
      return devConsolePerfTest;
  }
}

void Scene::configureEncounterAchievements() {
  if (achievementsSuspended()) {
    if (match.achievements != nullptr) match.savedAchievements = std::exchange(match.achievements, nullptr);
  } else if (match.savedAchievements != nullptr) {
    match.achievements = std::exchange(match.savedAchievements, nullptr);
  }
}

}  // namespace lq::gameplay
