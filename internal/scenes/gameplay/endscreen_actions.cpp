// The report's follow-up actions by mode and result, and the stage
// transitions they start. Retry and next re-enter the stage in place (exit,
// then entry, no scene switch); every other action asks the application for
// another scene. The list is rebuilt on every request in fixed storage with
// constant or prepared labels, so listing allocates nothing.
#include <algorithm>
#include <utility>

#include "base/log.h"
#include "internal/data/levels.h"
#include "internal/game/scene.h"
#include "internal/scenes/gameplay/package_tables.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

using enum endScreenActionID;
using enum endScreenActionAccent;

// The maze maps of the maze mode.
constexpr std::int64_t kMazeMaps = 30;
constexpr std::uint64_t kCoopAbandonConfirmTicks = 300;

// The prepared "STAGE n" or "MAZE n", or "NEXT" where the tables have none.
std::string_view nextLabel(std::string_view prepared) { return prepared.empty() ? "NEXT" : prepared; }

// The co-op result is not yet built, stored here, or (on the host)
// acknowledged by both seats.
bool coopResultSyncIncomplete(const Scene& s) {
  const auto& sync = s.matchSync;
  return (s.mp.conn != nullptr && !sync.terminalBuilt) || !sync.terminalLocalPersisted ||
         (s.mp.isHost && (sync.terminalAckMask & 3) != 3);
}

}  // namespace

bool Scene::endScreenVictory() const { return state == GameState::Victory || endScreen.victoryDelayTimer > 0; }
bool Scene::endScreenDefeat() const { return state == GameState::Defeat || endScreen.defeatDelayTimer > 0; }

bool Scene::endScreenHasNextStage() const {
  if (gameMode == GameMode::Normal) return levelNum + 1 <= data::TotalLevels();
  if (gameMode == GameMode::Maze) return levelNum + 1 <= kMazeMaps;
  return false;
}

std::int64_t Scene::endScreenLeaveTarget() const {
  if (gameMode == GameMode::Custom) return game::SceneMapEditor;
  if (gameMode == GameMode::Normal && levelNum == 75 && endScreenVictory()) return game::SceneCredits;
  return game::SceneStageSelect;
}

void Scene::askForScene(std::int64_t id) {
  if (sceneSetter != nullptr) sceneSetter->SetScene(id);
}

endScreenAction* Scene::appendEndScreenAction(std::size_t& n, endScreenActionID id, std::string_view label,
                                              std::string_view shortcut, endScreenActionAccent accent,
                                              bool primary) {
  endScreenAction& a = endScreen.actionBuf[n++];
  a = {id, label, shortcut, accent, primary};
  return &a;
}

std::span<const endScreenAction> Scene::endScreenAvailableActions() {
  const bool victory = endScreenVictory(), defeat = endScreenDefeat();
  std::size_t n = 0;
  if (!victory && !defeat) return {};
  const auto& sync = matchSync;
  const bool syncIncomplete = coopResultSyncIncomplete(*this);
  const std::string_view leave = gameMode == GameMode::Custom                                 ? "EDITOR"
                                 : gameMode == GameMode::Normal && levelNum == 75 && victory ? "CREDITS"
                                                                                              : "MENU";
  if (!trainingLesson.empty()) {
    appendEndScreenAction(n, Leave, "BACK TO TRAINING", "[ENTER]", Green, true);
  } else if (victory && gameMode == GameMode::Tutorial) {
    appendEndScreenAction(n, Leave, "CONTINUE", "[ENTER]", Green, true);
  } else if (gameMode == GameMode::Coop && syncIncomplete) {
    const bool confirming = endScreen.coopAbandonConfirmUntil != 0 &&
                            sync.controlTick <= endScreen.coopAbandonConfirmUntil;
    appendEndScreenAction(n, Leave, confirming ? "CONFIRM: END UNSYNCED SESSION" : "ABANDON RESULT SYNC", "[ESC]",
                          Red, false);
  } else if (gameMode == GameMode::Coop) {
    appendEndScreenAction(n, Leave, "LEAVE SESSION", "[ESC]", Neutral, false);
    appendEndScreenAction(n, Retry, "RETRY TOGETHER", "[R]", Cyan, false);
  } else if (gameMode == GameMode::Versus) {
    appendEndScreenAction(n, Leave, "LEAVE MATCH", "[ENTER]", Neutral, false);
    if (sync.versusBotDifficulty >= 1 && sync.versusBotDifficulty <= 5) {
      appendEndScreenAction(n, Retry, "REMATCH BOT", "[R]", Cyan, true);
    }
  } else if (gameMode == GameMode::Gauntlet && victory) {
    const bool more = gauntletDef != nullptr &&
                      gauntletLevelIndex < static_cast<std::int64_t>(gauntletDef->Levels.size()) - 1;
    appendEndScreenAction(n, Next, more ? "NEXT" : "COMPLETE", "[N]", Green, true);
    appendEndScreenAction(n, Abandon, "ABANDON", "[ESC]", Neutral, false);
  } else if (gameMode == GameMode::Gauntlet) {
    appendEndScreenAction(n, Retry, "RETRY", "[R]", Cyan, false);
    appendEndScreenAction(n, Abandon, "ABANDON", "[ESC]", Neutral, false);
  } else if (victory && (gameMode == GameMode::Normal || gameMode == GameMode::Custom || gameMode == GameMode::Maze)) {
    appendEndScreenAction(n, Leave, leave, "[ENTER]", Neutral, false);
    appendEndScreenAction(n, Retry, "RETRY", "[R]", Cyan, false);
    if (endScreenHasNextStage()) {
      const std::string_view label =
          nextLabel(gameMode == GameMode::Maze ? mazeLabel(levelNum + 1) : stageLabel(levelNum + 1));
      appendEndScreenAction(n, Next, label, "[N]", Green, true);
    }
  } else if (victory && !defeat) {
    appendEndScreenAction(n, Leave, "CONTINUE", "[ENTER]", Green, true);
  } else {
    appendEndScreenAction(n, Leave, leave, "[ENTER]", Neutral, false);
    appendEndScreenAction(n, Retry, "RETRY", "[R]", Cyan, false);
  }
  return {endScreen.actionBuf.data(), n};
}

bool Scene::performEndScreenAction(endScreenActionID id) {
  const std::span<const endScreenAction> list = endScreenAvailableActions();
  if (std::none_of(list.begin(), list.end(), [id](const endScreenAction& a) { return a.ID == id; })) return false;
  const bool victory = endScreenVictory();
  if (!trainingLesson.empty()) {
    if (id != Leave) return false;
    askForScene(game::SceneStageSelect);
    return true;
  }
  if (victory && gameMode == GameMode::Tutorial) {
    if (id != Leave) return false;
    if (saveManager != nullptr) saveManager->SetTutorialCompleted(true);
    askForScene(game::SceneStageSelect);
    return true;
  }
  if (gameMode == GameMode::Coop) {
    if (id != Leave) return false;  // the retry vote needs the match session's vote rules
    const std::uint64_t tick = matchSync.controlTick;
    const std::uint64_t until = endScreen.coopAbandonConfirmUntil;
    const bool armed = until != 0 && until >= tick;
    if (coopResultSyncIncomplete(*this) && !armed) {
      endScreen.coopAbandonConfirmUntil = tick + kCoopAbandonConfirmTicks;
      return true;
    }
    if (mp.conn != nullptr) std::exchange(mp.conn, nullptr)->Close();
    askForScene(game::SceneStageSelect);
    return true;
  }
  if (gameMode == GameMode::Gauntlet) {
    switch (id) {
      case Retry:
        restartGauntlet();
        return true;
      case Next:
        if (gauntletDef == nullptr ||
            gauntletLevelIndex >= static_cast<std::int64_t>(gauntletDef->Levels.size()) - 1) {
          askForScene(game::SceneStageSelect);
        } else {
          startNextGauntletLevel();
        }
        return true;
      case Abandon:
        askForScene(game::SceneStageSelect);
        return true;
      default:
        return false;
    }
  }
  if (victory && (gameMode == GameMode::Normal || gameMode == GameMode::Custom || gameMode == GameMode::Maze)) {
    switch (id) {
      case Leave:
        askForScene(endScreenLeaveTarget());
        return true;
      case Retry:
        restartLevel();
        return true;
      case Next:
        startNextLevel();
        return true;
      default:
        return false;
    }
  }
  switch (id) {
    case Retry:
      restartLevel();
      return true;
    case Leave:
      askForScene(endScreenLeaveTarget());
      return true;
    default:
      return false;
  }
}

// Leaves and enters the stage again with the scene's level, mode and
// difficulty. A rematch against the computer opponent needs a versus bot
// match, which this game does not start yet: it is logged and the player
// returns to the hub instead of entering a broken match.
void Scene::reenterStage() {
  const bool rematch = gameMode == GameMode::Versus && matchSync.versusBotDifficulty >= 1 &&
                       matchSync.versusBotDifficulty <= 5;
  perfTestPending = devConsolePerfTest;  // a test run's retry is a test run too
  OnExit();
  if (rematch) {
    LQ_LOG("[VS Bot] unable to start rematch: {}", "versus bot matches are not available");
    askForScene(game::SceneStageSelect);
    return;
  }
  OnEnter();
}

void Scene::restartLevel() {
  if (gameMode == GameMode::Endless && saveManager != nullptr) saveManager->ClearActiveEndlessRun();
  reenterStage();
}

void Scene::startNextLevel() {
  const std::int64_t last = gameMode == GameMode::Maze ? kMazeMaps : data::TotalLevels();
  if (levelNum + 1 > last) return;
  ++levelNum;
  reenterStage();
}

void Scene::restartGauntlet() {
  if (gauntletDef == nullptr || gauntletDef->Levels.empty()) return restartLevel();
  gauntletLevelIndex = 0;
  levelNum = gauntletDef->Levels.front();
  reenterStage();
}

void Scene::startNextGauntletLevel() {
  if (gauntletDef == nullptr) return;
  const auto next = static_cast<std::size_t>(gauntletLevelIndex + 1);
  if (next >= gauntletDef->Levels.size()) return;
  gauntletLevelIndex = static_cast<std::int64_t>(next);
  levelNum = gauntletDef->Levels[next];
  reenterStage();
}

}  // namespace lq::gameplay
