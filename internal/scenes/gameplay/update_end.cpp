// The end of an encounter: victory needs a win condition that holds for three
// ticks in a row, defeat needs the lives at zero. The outcome is recorded once
// and the end screen follows after 4 s of game time.
#include <numbers>

#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

namespace {
bool modeCanBeWon(GameMode mode) {
  switch (mode) {
    case GameMode::Normal:
    case GameMode::Tutorial:
    case GameMode::Gauntlet:
    case GameMode::Coop:
    case GameMode::Rogue:
    case GameMode::Synesthesia:
    case GameMode::TutorialChallenge:
    case GameMode::Versus:
    case GameMode::Custom:
    case GameMode::Maze:
      return true;
    default:
      return false;
  }
}
}  // namespace

std::string_view GameModeName(GameMode mode) {
  switch (mode) {
    case GameMode::Normal: return "normal";
    case GameMode::Endless: return "endless";
    case GameMode::Daily: return "daily";
    case GameMode::Demo: return "demo";
    case GameMode::Custom: return "custom";
    case GameMode::Tutorial: return "tutorial";
    case GameMode::Gauntlet: return "gauntlet";
    case GameMode::Coop: return "coop";
    case GameMode::Rogue: return "rogue";
    case GameMode::Maze: return "maze";
    case GameMode::Synesthesia: return "synesthesia";
    case GameMode::Escalation: return "escalation";
    case GameMode::MazeEndless: return "maze";
    case GameMode::TutorialChallenge: return "challenge";
    case GameMode::HeroShowcase: return "hero_showcase";
    case GameMode::Versus: return "versus";
  }
  return "normal";
}

// "No wave running" reads the running-wave list itself: the runtime's busy
// flag was computed before this tick's enemy pass and would hold a win back
// for one more tick after the last enemy left the field.
bool Scene::victoryConditionHolds() const {
  return modeCanBeWon(gameMode) && waveMgr.number >= static_cast<std::int64_t>(waves.size()) &&
         enemies.empty() && waveMgr.activeLen == 0;
}

// A failed condition withdraws a victory whose save records are not written
// yet; with them written the delay only pauses.
void Scene::holdVictory() {
  endScreen.victoryStableCount = 0;
  if (endScreen.victoryDelayTimer > 0 && !rewardGiven) {
    endScreen.victoryDelayTimer = 0;
    if (audio != nullptr) audio->StopVictoryMusic();
  }
}

void Scene::checkEncounterEnd(double simDt) {
  if (lives > 0) {
    if (!victoryConditionHolds()) return holdVictory();
    if (++endScreen.victoryStableCount < kVictoryStableTicks && endScreen.victoryDelayTimer <= 0) {
      return;
    }
    if (endScreen.victoryDelayTimer == 0) recordVictory();
    if (endScreen.victoryDelayTimer > 0) {
      endScreen.victoryDelayTimer -= simDt;
      if (endScreen.victoryDelayTimer <= 0) finishEncounter(true);
    }
    return;
  }
  if (endScreen.defeatDelayTimer == 0) recordDefeat();
  endScreen.defeatDelayTimer -= simDt;
  if (endScreen.defeatDelayTimer <= 0) finishEncounter(false);
}

// Hero experience and the lifetime report run once per encounter, also when
// a withdrawn victory is won again or a defeat follows it.
void Scene::recordResultsOnce(bool victory) {
  if (endScreen.resultsRecorded) return;
  endScreen.resultsRecorded = true;
  if (!devConsolePerfTest) awardHeroXP(victory);
  recordLifetimeStats(victory);
}

// The lifetime report carries the stars this victory awards, so it is sent
// after the stage's records.
void Scene::recordVictory() {
  endScreen.victoryDelayTimer = kEndDelaySeconds;
  finalizeStats();
  endScreen.victoryAngle = 2 * std::numbers::pi * simRNG.Float64();
  if (devConsolePerfTest) rewardGiven = true;
  if (audio != nullptr && levelNum != 75) {
    const std::int64_t track = victoryTrack(levelNum);
    audio->PlayVictoryMusic(track);
    if (saveManager != nullptr && !devConsolePerfTest && gameMode != GameMode::Versus &&
        gameMode != GameMode::Coop) {
      saveManager->MarkMusicHeard(track);
    }
  }
  if (!rewardGiven) saveVictoryRecords();
  recordResultsOnce(true);
}

void Scene::saveVictoryRecords() {
  switch (gameMode) {
    case GameMode::Rogue:
      rewardGiven = true;  // the run scene applies the encounter's result
      return;
    case GameMode::Coop:
    case GameMode::Versus:
    case GameMode::Custom:
    case GameMode::Maze:
      return;
    default:
      break;
  }
  if (saveManager == nullptr) return;
  crystalsAwarded = saveManager->CompleteLevelAtDifficulty(levelNum, difficultyTier(), score);
  starsAwarded = starsForLives(lives, startingLives);
  saveManager->SetDifficultyStars(levelNum, difficultyTier(), starsAwarded);
  saveManager->SetStarRating(levelNum, starsAwarded);
  if (gameMode == GameMode::Tutorial && match.achievements != nullptr) match.achievements->OnTowerUnlocked();
  rewardGiven = true;
}

void Scene::recordDefeat() {
  endScreen.defeatDelayTimer = kEndDelaySeconds;
  finalizeStats();
  recordResultsOnce(false);
  if (audio != nullptr) {
    audio->PlayDefeatMusic();
    if (saveManager != nullptr && !devConsolePerfTest && gameMode != GameMode::Versus &&
        gameMode != GameMode::Coop) {
      saveManager->MarkMusicHeard(16);
    }
  }
  if (rewardGiven || saveManager == nullptr || devConsolePerfTest) return;
  const auto authored = static_cast<std::int64_t>(waves.size());
  if (gameMode == GameMode::Endless) {
    saveManager->UpdateEndlessHighWave(levelNum, waveMgr.number);
    saveManager->UpdateEndlessHighScore(levelNum, score);
    crystalsAwarded = endlessDefeatCrystals(waveMgr.number, authored, levelNum);
    saveManager->AddCrystals(crystalsAwarded);
  }
  rewardGiven = true;
}

void Scene::finishEncounter(bool victory) {
  state = victory ? GameState::Victory : GameState::Defeat;
  recordEvent(victory ? "victory" : "defeat", {});
  if (victory) grantChallengeReward();
  // The stored run belongs to endless play: another mode's end leaves it to
  // be resumed.
  if (saveManager != nullptr && gameMode == GameMode::Endless) saveManager->ClearActiveEndlessRun();
  if (match.achievements == nullptr || devConsolePerfTest) return;
  const bool report = victory ? gameMode != GameMode::Custom
                              : gameMode == GameMode::Endless || gameMode == GameMode::Daily;
  if (!report) return;
  match.achievements->OnLevelCompleted({
      .LevelNum = levelNum,
      .Stars = victory ? starsAwarded : 0,
      .LivesLost = matchStats.livesLost,
      .TowersPlaced = static_cast<std::int64_t>(combat.towers.size()),
      .CurrencySpent = matchStats.currencySpent,
      .StartCurrency = matchStats.startCurrency,
      .GameMode = static_cast<std::int64_t>(gameMode),
      .WaveReached = waveMgr.number,
      .ReprisesUsed = matchStats.reprisesUsed,
      .LivesAtEnd = lives,
      .Difficulty = difficultyTier(),
  });
}

}  // namespace lq::gameplay
