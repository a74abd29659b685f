// The playing tick: one simulation step of an encounter in a fixed order that
// replays, the host's state stream and the rewind all rely on. At any game
// speed there is exactly one step per tick, with a longer simulation step;
// hitstop freezes the world for whole ticks while the tick counter runs on.
#include "internal/scenes/gameplay/update.h"

#include <algorithm>

#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

namespace {
constexpr double kFixedStep = 1.0 / 60;
std::uint32_t publishedTick = 0;

// Clears the in-tick flag on every way out of the tick.
struct inSimTickGuard {
  bool& flag;
  ~inSimTickGuard() { flag = false; }
};
}  // namespace

double simulationStep(double dt, double gameSpeed, double& hitstopTimer) {
  double simDt = dt * gameSpeed;
  if (hitstopTimer > 0) {
    hitstopTimer = std::max(0.0, hitstopTimer - kFixedStep);
    simDt = 0;
  }
  return simDt;
}

std::uint32_t CurrentSimTick() { return publishedTick; }

void Scene::updatePlaying(double dt) {
  // Freezes that end the tick before the simulation advances.
  updateMusicReactive(dt);
  if (boss.entranceActive) return updateBossEntrance(dt);
  if (boss.deathActive) return updateBossDeathAnimation(dt);
  perf.soundsThisFrame = 0;
  // ZAVO's line runs on the unscaled step; a full panel holds play.
  updateAriaOverlay(dt);
  if (transmissionBlocksTick()) return;

  ++replayTick;
  publishedTick = replayTick;
  inSimTick = true;
  const inSimTickGuard guard{inSimTick};

  if (gameSpeed > 0) gamePlayTime += dt;
  const double simDt = simulationStep(dt, gameSpeed, hitstopTimer);
  lastSimDt = simDt;

  advanceWaveTimeBonus(simDt);
  updateWaves(simDt);
  updateEnemiesSequential(simDt);
  updateTowers(simDt);
  updateHeroMechanics(simDt);
  updateBarrageMissiles(simDt);
  updateSynergies(simDt);
  updateProjectiles(simDt);
  updatePoisonClouds(simDt);
  advancePresentationTimers(simDt);
  advanceBattlefieldEffects(simDt);
  sampleEndScreenTimelineMode(false, false);
  checkEncounterEnd(simDt);
}

void Scene::advanceWaveTimeBonus(double simDt) {
  if (!scoreSkill.waveBonusActive) return;
  scoreSkill.waveElapsed += simDt;
  const double left = scoreSkill.waveTargetTime - scoreSkill.waveElapsed;
  scoreSkill.waveBonus = left > 0 ? static_cast<std::int64_t>(left * 6) : 0;
}

void Scene::advancePresentationTimers(double simDt) {
  if (waveFlashTimer > 0) waveFlashTimer -= simDt;
  if (alerts.flyingTimer > 0) alerts.flyingTimer -= simDt;
  if (alerts.hiveSplitTimer > 0) alerts.hiveSplitTimer -= simDt;
  for (std::size_t i = 0; i < alerts.kindCount; ++i) {
    if (alerts.kinds[i].timer > 0) alerts.kinds[i].timer -= simDt;
  }
  if (tc.waveBlockedTimer > 0) {
    tc.waveBlockedTimer -= simDt;
    if (tc.waveBlockedTimer <= 0) {
      tc.waveBlockedTimer = 0;
      tc.waveBlockedText = {};
    }
  }
  if (tc.threatIconsDirty || waveMgr.activeLen != tc.lastActiveWaveCount) {
    tc.threatIconsDirty = false;
    preview.rebuildThreatIcons(waveMgr.Running(), enemies);
    preview.rebuildCurrentWaveComp(waveMgr.pips.LoadDisplay(), static_cast<std::int64_t>(waves.size()),
                                   [this](std::int64_t n) { return waveDefForPreview(n); });
    tc.lastActiveWaveCount = waveMgr.activeLen;
  }
}

void Scene::recordEvent(std::string_view kind, std::string_view detail) {
  mcpEvents.Record(replayTick, kind, detail);
}

}  // namespace lq::gameplay
