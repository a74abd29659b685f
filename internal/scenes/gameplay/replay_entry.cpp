// A replay staged for the coming encounter: its recording is read at stage
// entry and the recorded configuration replaces the launcher's. A recording
// that cannot be played builds no encounter at all, since a normal encounter
// in its place would be recorded, saved and taken for the replay: the scene
// stays released and its first update returns to the launching scene with
// the reason.
#include "base/log.h"
#include "internal/game/scene.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

void Scene::SetReplayData(std::vector<std::uint8_t> bytes) { replayData = std::move(bytes); }

base::Status Scene::setupReplayPlayback() {
  if (replays == nullptr) return base::Fail("replays cannot be read here");
  base::Result<ReplayHeader> header = replays->ReadReplay(replayData);
  if (!header) return std::unexpected(header.error());
  replayMode = true;
  replayHeader = std::move(*header);
  return {};
}

bool Scene::restoreReplayConfiguration() {
  if (base::Status setup = setupReplayPlayback(); !setup) {
    LQ_LOG("[REPLAY] playback setup failed: {}", setup.error().Message());
    refuseEntry("Unreadable recording", setup.error().Message());
    return false;
  }
  const ReplayHeader& h = *replayHeader;
  if (!h.ScenarioID.empty() && !replays->HasScenario(h.ScenarioID)) {
    LQ_LOG("[REPLAY] scenario {:?} is not in the committed registry — playback will desync", h.ScenarioID);
    refuseEntry("Unknown scenario", h.ScenarioID);
    return false;
  }
  levelNum = h.LevelNum;
  SetMode(h.GameMode);
  selectedDifficulty = static_cast<data::DifficultyTier>(h.Difficulty);
  dailySeed = h.DailySeed;
  selectedHeroID = h.HeroID;
  return true;
}

// Nothing of the encounter is built: the scene stays as the release left it,
// and the launcher's configuration as it was.
void Scene::refuseEntry(std::string headline, std::string detail) {
  replayMode = false;
  replayHeader.reset();
  entryRefused = refusedEntry{std::move(headline), std::move(detail)};
}

void Scene::leaveRefusedEntry() {
  if (entryRefused->delivered) return;
  entryRefused->delivered = true;
  LQ_LOG("[REPLAY] not played ({}: {}); back to the hub", entryRefused->headline, entryRefused->detail);
  if (auto* notices = dynamic_cast<NoticeBoard*>(sceneSetter)) {
    notices->PostNotice(entryRefused->headline, entryRefused->detail);
  }
  if (sceneSetter != nullptr) sceneSetter->SetScene(game::SceneStageSelect);
}

}  // namespace lq::gameplay
