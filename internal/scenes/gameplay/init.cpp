// The scene's configuration setters: each stores what a launching scene
// hands over; stage entry does all the building.
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

void Scene::SetAudio(AudioPlayer* player) {
  audio = player;
  audioMusic.SetPlayer(player);
  musicInput = player != nullptr ? &audioMusic : nullptr;
  priorityAudio = dynamic_cast<PrioritySoundPlayer*>(player);
  musicPreparer = dynamic_cast<GameplayMusicPreparer*>(player);
  audioReadersReady = true;
}

void Scene::SetSaveManager(SaveManager* manager) {
  saveManager = manager;
  preparePresentationReader();
}

void Scene::SetAchievements(AchievementsView* achievements) { match.achievements = achievements; }

void Scene::SetCompanion(Companion* c) { companion = c != nullptr ? c : companion; }

void Scene::SetPresentation(Presentation* p) { presentation = p != nullptr ? p : presentation; }

void Scene::SetPlayerIdentity(std::string name, std::string id) {
  replayPlayerName = std::move(name);
  replayPlayerID = std::move(id);
}

// Setting the mode clears the inputs of every other mode, so a mode's own
// setter survives only when the mode set with it is its own.
void Scene::SetMode(std::int64_t mode) {
  mazeMode.endless = mode == static_cast<std::int64_t>(GameMode::MazeEndless);
  gameMode = mazeMode.endless ? GameMode::Maze : static_cast<GameMode>(mode);
  if (gameMode != GameMode::Gauntlet) {
    gauntletDef = nullptr;
    gauntletLevelIndex = 0;
  }
  if (gameMode != GameMode::Synesthesia) synesthesia = {};
  if (gameMode != GameMode::Custom) {
    custom = {};
    custom.maxUpgrade = 0;
    custom.maxSkillTier = 0;
  }
  if (gameMode != GameMode::Endless) {
    endlessGateIndex = -1;
    endlessGateThreshold = 0;
  }
}

void Scene::SetGauntlet(std::string_view id, std::int64_t levelIndex) {
  gauntletDef = data::GetGauntlet(id);
  gauntletLevelIndex = levelIndex;
}

void Scene::SetEndlessGate(std::int64_t gateIndex, std::int64_t threshold) {
  endlessGateIndex = gateIndex;
  endlessGateThreshold = threshold;
}

void Scene::SetPendingEndlessSnapshot(const save::EndlessSaveData* run) {
  if (run == nullptr) {
    pendingEndlessSnapshot.reset();
  } else {
    pendingEndlessSnapshot = *run;
  }
}

void Scene::SetCustomLevel(const data::LevelDef* def, std::vector<data::WaveDef> customWaves) {
  custom = {};
  if (def != nullptr) custom.def = *def;
  custom.waves = std::move(customWaves);
}

void Scene::SetSynesthesiaConfig(const data::LevelDef* level, std::vector<data::WaveDef> songWaves,
                                 std::vector<std::uint8_t> song) {
  synesthesia.level.reset();
  if (level != nullptr) synesthesia.level = *level;
  synesthesia.waves = std::move(songWaves);
  synesthesia.songData = std::move(song);
}

void Scene::SetMultiplayerConn(MatchConnection* conn, bool isHost, std::int64_t seed) {
  mp.conn = conn;
  mp.isHost = isHost;
  mp.seed = seed;
  mp.preserveConnection = false;
}

void Scene::SetMultiplayerPlayers(bool firstSeat, bool firstOwnsReprise, bool secondSeat,
                                  bool secondOwnsReprise) {
  players[0].reset();
  players[1].reset();
  if (firstSeat) players[0] = PlayerState{firstOwnsReprise};
  if (secondSeat) players[1] = PlayerState{secondOwnsReprise};
}

}  // namespace lq::gameplay
