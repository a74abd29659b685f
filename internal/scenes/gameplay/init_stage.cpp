// Stage entry and exit: the one place where an encounter is built from the
// scene's configuration and taken down again. Entry pays for every
// allocation of the encounter up front, then arms the capacity freeze.
#include <chrono>
#include <cstdlib>

#include "base/log.h"
#include "internal/data/difficulty.h"
#include "internal/geom/bezier.h"
#include "internal/scenes/gameplay/pools.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

std::int64_t wallClockNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Routes are walked as polylines with at most this many units per segment.
constexpr double kRouteStep = 12.0;

// The gameplay rotation's first track, which every encounter starts with.
constexpr MusicTrack kGameplayMusic = 2;

}  // namespace

// Precedence: a replay's seed, the match seed both peers share, a seed the
// developer automation forced (used once), the clock. The cosmetic source is
// never derived from the simulation's, so cosmetic draws cannot disturb it.
void Scene::seedEncounterRandomSources() {
  const bool networked = (gameMode == GameMode::Coop || gameMode == GameMode::Versus) && mp.conn != nullptr;
  std::int64_t seed = 0;
  if (replayMode) {
    seed = replayHeader->Seed;
  } else if (networked) {
    seed = mp.seed;
  } else if (mcpForcedSeed != 0) {
    seed = mcpForcedSeed;
    mcpForcedSeed = 0;
  } else {
    seed = wallClockNanos();
  }
  simRNGSeed = seed;
  simRNG.Seed(seed);
  visualRNG.Seed(wallClockNanos());
}

void Scene::loadLevelGeometry(const data::LevelDef& def) {
  paths.clear();
  for (const data::EnemyPath& route : def.Paths) {
    paths.push_back(geom::TessellatePath(route.Points, kRouteStep));
  }
  corePositions.clear();
  for (const data::PathPoint& core : def.GetCorePositions()) corePositions.push_back({core.X, core.Y});
  hazards.assign(def.Hazards.begin(), def.Hazards.end());
  levelDifficulty = def.DifficultyMult;
}

void Scene::OnEnter() {
  releaseEncounterState();
  // An automation's hold never carries over from the last stage; only a
  // request made for this entry starts it frozen.
  mcpFrozen = std::exchange(mcpStartFrozenPending, false);
  // A performance-test run (and every training lesson) writes nothing to the
  // player's profile.
  devConsolePerfTest = std::exchange(perfTestPending, false) || !trainingLesson.empty();
  entryRefused.reset();
  if (!replayData.empty() && !restoreReplayConfiguration()) return;
  seedEncounterRandomSources();
  state = GameState::Playing;
  gameSpeed = 1;
  gameSpeedIndex = 1;
  time = 0;
  score = 0;
  clearScreenShake();
  dailyMods = data::NeutralModifier();
  if (gameMode == GameMode::Normal && selectedDifficulty != data::DifficultyTier::Normal) {
    const data::Modifier mods[] = {dailyMods, data::DifficultyModifier(selectedDifficulty)};
    dailyMods = data::CombineModifiers(mods);
  }
  if (gameMode == GameMode::Endless && !replayMode) dailySeed = simRNGSeed;
  if (gameMode != GameMode::Custom) {
    custom.allowedTowers.clear();
    custom.maxUpgrade = custom.maxSkillTier = -1;
  }
  configureEncounterAchievements();
  enterEnemiesAndWaves();

  const data::LevelDef& level = data::GetLevel(levelNum);
  loadLevelGeometry(level);
  cloneEncounterWaves();

  // Products truncate toward zero.
  currency = static_cast<std::int64_t>(static_cast<double>(level.StartingCurrency) * dailyMods.CurrencyMult);
  lives = static_cast<std::int64_t>(static_cast<double>(level.StartingLives) * dailyMods.StartingLivesMult);
  startingLives = lives;
  waveMgr.number = 0;
  waveMgr.cooldown = waveMgr.cooldownMax = 3.0;
  // A developer start wave drops an endless or maze run deep in, with the
  // means to survive there.
  const std::int64_t startWave = std::exchange(devConsoleStartWave, 0);
  if (startWave > 1 && (gameMode == GameMode::Endless || gameMode == GameMode::Maze)) {
    waveMgr.number = startWave - 1;
    currency = 999'999'999;
    lives = startingLives = 100;
    waveMgr.cooldown = waveMgr.cooldownMax = 30.0;
  }

  workerSlots = forcedWorkerSlots > 0 ? forcedWorkerSlots : WorkerSlotsFor(std::thread::hardware_concurrency());
  if (audio != nullptr) startEncounterMusic();
  companion->BeginPortraitLoad();
  resetScoreSkill();

  if (pendingEndlessSnapshot) {
    const save::EndlessSaveData run = *std::exchange(pendingEndlessSnapshot, std::nullopt);
    applyEndlessSnapshot(run);
  }
  enterBuildActions();
  enterCombatHUD();
  enterCompanionComms();

  preparePresentationReader();
  if (drawsFrames) {
    ensurePathCache();
    ensureGameplayBatches();
  }
  pathCacheDirty = true;
  // The developer's overrides come last: nothing of the entry (the hero's
  // opening credits included) changes what was asked for.
  if (mcpCurrencyOverride) currency = *std::exchange(mcpCurrencyOverride, std::nullopt);
  if (mcpLivesOverride) lives = *std::exchange(mcpLivesOverride, std::nullopt);
  prepareEncounterCapacity();
  if (workerSlots > 1) combat.startWorkers();
  armEncounterCapacityFreeze();
}

// Every track the encounter may switch to is readied now; a failure is
// logged and the stage starts with whatever could be prepared.
void Scene::startEncounterMusic() {
  if (base::Status prepared = prepareEncounterAudio(); !prepared) {
    LQ_LOG("[AUDIO] Gameplay preparation failed: {}", prepared.error().Message());
  }
  const bool networked = (gameMode == GameMode::Coop || gameMode == GameMode::Versus) && mp.conn != nullptr;
  audio->SetGameMusicSeed(networked ? mp.seed : 0);
  audio->SetExternalTrackControl(false);
  if (gameMode == GameMode::Synesthesia && !synesthesia.songData.empty()) {
    if (base::Status played = audio->PlayExternalTrack(synesthesia.songData); !played) {
      LQ_LOG("[SYNESTHESIA] failed to play external track: {}", played.error().Message());
      audio->PlayMusic(kGameplayMusic);
    }
  } else {
    audio->PlayMusic(kGameplayMusic);
  }
  if (networked && !mp.isHost) audio->SetExternalTrackControl(true);
  const bool networkMode = gameMode == GameMode::Coop || gameMode == GameMode::Versus;
  if (saveManager != nullptr && !networkMode && !devConsolePerfTest) {
    for (MusicTrack t = 1; t <= kMusicTrackCount; ++t) saveManager->MarkMusicHeard(t);
  }
}

void Scene::OnExit() {
  // A refused entry built no encounter: there is nothing of it to record.
  const bool played = !entryRefused;
  if (played) recordTutorialLesson();
  presentation->RequestGraphicsMemoryTrim();
  replayMode = false;
  replayData.clear();
  replayHeader.reset();
  entryRefused.reset();
  if (mp.preserveConnection) {
    mp.preserveConnection = false;
  } else if (mp.conn != nullptr) {
    std::exchange(mp.conn, nullptr)->Close();
  }
  if (auto* flusher = dynamic_cast<ProfileFlusher*>(saveManager); flusher != nullptr && played) flusher->FlushNow();
  releaseEncounterState();
  trimGameplayObjectPools();
}

// Leaving the first-run tutorial records how far the player got: practised
// from step 8, completed at step 15, deferred when left before the end.
void Scene::recordTutorialLesson() {
  if (!trainingLesson.empty() || gameMode != GameMode::Tutorial || replayMode || devConsolePerfTest) return;
  auto* recorder = dynamic_cast<TrainingLessonRecorder*>(saveManager);
  if (recorder == nullptr) return;
  recorder->RecordTrainingLesson("basics", tutorialStep >= 8, tutorialStep == 15, tutorialStep != 15);
}

// The encounter may change its waves, so it always plays a copy.
void Scene::cloneEncounterWaves() {
  std::span<const data::WaveDef> source = data::GetLevelWaves(levelNum);
  waves.assign(source.begin(), source.end());
}

}  // namespace lq::gameplay
