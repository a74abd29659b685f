// The events a challenge's objectives ask about, recorded where they happen.
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

void Scene::NotifyChallengeEvent(std::string_view event, std::string_view tower) {
  if (gameMode != GameMode::TutorialChallenge || !challenge.def) return;
  if (event == "sell") {
    challenge.soldTower = true;
  } else if (event == "place") {
    challenge.placedTowers[data::TowerID(tower)] = true;
  } else if (event == "ability") {
    challenge.abilityUsed = true;
  } else if (event == "synergy") {
    challenge.synergyActive = true;
  } else if (event == "upgrade") {
    challenge.upgradedTower = true;
  } else if (event == "life_lost") {
    ++challenge.livesLost;
  }
}

}  // namespace lq::gameplay
