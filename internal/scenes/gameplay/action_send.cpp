// The one road every local player action takes: stamped with the seat and the
// tick, kept by a running recording, and sent to a connected peer. On a guest
// the callers send a proposal and change nothing; on the host and offline
// they apply the action first and this only records and echoes it.
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

void Scene::sendAction(Action action) {
  // A versus wave is never the player's to call.
  if (gameMode == GameMode::Versus && action.Type == ActionType::StartWave) return;
  action.PlayerID = localPlayerID;
  recordReplayAction(action);
  if (mp.conn != nullptr) mp.conn->SendAction(action);
}

void Scene::recordReplayAction(Action& action) {
  action.Tick = replayTick;
  if (replayRecorder != nullptr) replayRecorder->RecordAction(action);
}

Tower* Scene::findTowerByID(std::uint32_t id) const {
  for (Tower* t : combat.towers) {
    if (t->ID == id) return t;
  }
  return nullptr;
}

}  // namespace lq::gameplay
