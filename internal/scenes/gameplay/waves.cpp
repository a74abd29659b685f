// The wave runtime: when each wave starts, the release of every running
// wave's enemies on their timetable, the early-call bonus, and the moment the
// battlefield is clear.
#include "internal/scenes/gameplay/waves.h"

#include <array>

#include "base/fatal.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/wavegen/early_call_bonus.h"

namespace lq::gameplay {

namespace {
constexpr std::int64_t kMaxBusyWaves = 6;
constexpr std::int64_t kCurrencyCap = 999'999'999;
// The endless maze's difficulty factor: the maze map's, 1.0 for an encounter
// without a map definition (the only kind there is so far).
constexpr double kMazeEndlessDifficulty = 1.0;
}  // namespace

alertState::kindAlert* alertState::Find(std::string_view id) {
  for (std::size_t i = 0; i < kindCount; ++i) {
    if (kinds[i].id == id) return &kinds[i];
  }
  return nullptr;
}

bool alertState::MarkShown(std::string_view id) {
  if (Find(id) != nullptr || kindCount == kKinds) return false;
  kinds[kindCount++] = {id, 0};
  return true;
}

bool Scene::unboundedWaveSupply() const {
  switch (gameMode) {
    case GameMode::Versus:
    case GameMode::Endless:
    case GameMode::Daily:
    case GameMode::Escalation:
      return true;
    case GameMode::Custom:
      return custom.endless;
    case GameMode::Maze:
      return mazeMode.endless;
    default:
      return false;
  }
}

bool Scene::moreWavesRemain() const {
  return unboundedWaveSupply() || waveMgr.number < static_cast<std::int64_t>(waves.size());
}

void Scene::refreshWavePipSnapshot() { waveMgr.pips.RefreshSnapshot(waveMgr.isActive, canSpawnNextWave()); }

void Scene::addWavePipEnemies(std::int64_t wave, std::int64_t count) {
  waveMgr.pips.Add(wave, count);
  refreshWavePipSnapshot();
}

void Scene::drainWavePipEnemy(std::int64_t wave) {
  if (waveMgr.pips.Drain(wave)) refreshWavePipSnapshot();
}

bool Scene::canSpawnNextWave() const {
  if (!moreWavesRemain()) return false;
  return waveMgr.pips.LiveCount() < kMaxBusyWaves;
}

void Scene::showWaveSlotsFullMessage() {
  if (!moreWavesRemain() || waveMgr.pips.LiveCount() < kMaxBusyWaves) return;
  tc.waveBlockedText = kClearAWaveFirst;
  tc.waveBlockedTimer = kWaveBlockedSeconds;
}

std::int64_t Scene::longestPathID() const {
  std::int64_t best = 0;
  double bestSum = -1;
  for (std::size_t r = 0; r < spawnRouteCount(); ++r) {
    double sum = 0;
    const auto& route = paths[r];
    for (std::size_t i = 1; i < route.size(); ++i) sum += route[i - 1].DistanceSq(route[i]);
    if (sum > bestSum) {
      bestSum = sum;
      best = static_cast<std::int64_t>(r);
    }
  }
  return best;
}

std::size_t Scene::spawnRouteCount() const { return paths.size(); }

// Generated waves come from the storage prepared at entry: once armed, a wave
// outside it is refused (and counted) rather than allocated.
std::pair<const data::WaveDef*, bool> Scene::getWavePrepared(std::int64_t n) {
  const auto authored = static_cast<std::int64_t>(waves.size());
  const data::WaveDef* generated = nullptr;
  if (gameMode == GameMode::Endless || gameMode == GameMode::Daily ||
      (gameMode == GameMode::Escalation && n > authored)) {
    generated = generateEndlessWavePrepared(n, authored, dailySeed);
  } else if (gameMode == GameMode::Custom && custom.endless && n > authored) {
    generated = generateCustomEndlessWavePrepared(n);
  } else if (gameMode == GameMode::Maze && mazeMode.endless && n > authored) {
    generated = generateMazeEndlessWavePrepared(n, authored, kMazeEndlessDifficulty);
  } else if (n >= 1 && n <= authored) {
    return {&waves[static_cast<std::size_t>(n - 1)], true};
  }
  return {generated, generated != nullptr};
}

const data::WaveDef* Scene::waveDefForPreview(std::int64_t n) const {
  if (n < 1 || n > static_cast<std::int64_t>(waves.size())) return nullptr;
  return &waves[static_cast<std::size_t>(n - 1)];
}

bool Scene::appendActiveWavePrepared(std::int64_t n, const data::WaveDef& def) {
  auto& mgr = waveMgr;
  if (mgr.activeLen < mgr.active.size()) {
    wavegen::ActiveWave& spare = mgr.active[mgr.activeLen];
    if (!wavegen::ResetActiveWave(spare, n, def)) {
      if (capacityFrozen) return false;
      spare = wavegen::NewActiveWave(n, def);
    }
  } else {
    if (capacityFrozen) return false;
    mgr.active.push_back(wavegen::NewActiveWave(n, def));
  }
  ++mgr.activeLen;
  return true;
}

void Scene::startNextWave() {
  if (!escalationLetsWaveStart()) return;
  const std::int64_t n = waveMgr.number + 1;
  const auto [def, ok] = getWavePrepared(n);
  const bool roomLeft =
      ok && (!capacityFrozen || (waveMgr.activeLen < waveMgr.active.size() &&
                          waveMgr.active[waveMgr.activeLen].Spawns.capacity() >= def->Spawns.size() &&
                          waveMgr.active[waveMgr.activeLen].WaveDef.Spawns.capacity() >= def->Spawns.size()));
  const auto [label, labelled] = preparedWaveNumberLabel(n);
  if (!roomLeft || !labelled) {
    tc.waveBlockedText = kWaveCapacityExceeded;
    tc.waveBlockedTimer = kWaveBlockedSeconds;
    return;
  }
  if (n > 1) awardSynergyXP();
  waveMgr.number = n;
  recordEvent("wave_start", label);
  waveMgr.isActive = true;
  waveMgr.pendingWaveClear = false;
  if (!appendActiveWavePrepared(n, *def)) {
    base::Fatal("gameplay: prepared active-wave storage changed during admission");
  }
  std::int64_t total = 0;
  for (const auto& g : def->Spawns) total += std::max<std::int64_t>(0, g.Count);
  waveMgr.pips.Begin(n, total);
  refreshWavePipSnapshot();
  snapshotSynergyWaveDamage();
  if (matchStats.interestAccrual) currency += currency / 10;
  currency = std::min(currency, kCurrencyCap);
}

void Scene::updateWaves(double simDt) {
  auto& mgr = waveMgr;
  const std::int64_t n = mgr.number;
  if (mgr.activeLen > 0) {
    mgr.earlyBonus = wavegen::ActiveBonus(n, mgr.active[0].Timer);
    const std::size_t running = mgr.activeLen;
    for (std::size_t w = 0; w < running; ++w) {
      wavegen::ActiveWave& wave = mgr.active[w];
      if (wave.Done) continue;
      wave.Timer += simDt;
      bool unfinished = false;
      for (std::size_t j = 0; j < wave.WaveDef.Spawns.size(); ++j) {
        const data::WaveSpawn& group = wave.WaveDef.Spawns[j];
        wavegen::SpawnState& progress = wave.Spawns[j];
        if (progress.Count >= group.Count) continue;
        unfinished = true;
        // At most one release per group and tick: a group that fell behind
        // catches up one enemy at a time.
        if (static_cast<double>(progress.Count) * group.Delay + group.StartAt <= wave.Timer) {
          releaseWaveEnemy(wave, j);
        }
      }
      if (!unfinished) wave.Done = true;
    }
    const auto removed = wavegen::RemoveCompleted(mgr.Running());
    mgr.activeLen = removed.Active.size();
    refreshWavePipSnapshot();
    if (removed.Bonus > 0) currency += removed.Bonus;

    if (mgr.autoSend && canSpawnNextWave() && gameMode != GameMode::HeroShowcase &&
        gameMode != GameMode::Coop && gameMode != GameMode::Versus && gameMode != GameMode::Tutorial) {
      if (mgr.earlyBonus > 0) {
        currency += mgr.earlyBonus;
        currentWaveIncome += mgr.earlyBonus;
      }
      startNextWave();
    }
    if (mgr.activeLen == 0 && !mgr.pendingWaveClear) {
      mgr.pendingWaveClear = true;
      if (enemies.empty()) {
        mgr.pendingWaveClear = false;
        onWaveCleared();
      }
    }
    mgr.isActive = mgr.activeLen > 0 || !enemies.empty();
    refreshWavePipSnapshot();
    return;
  }

  if (mgr.pendingWaveClear && enemies.empty()) {
    mgr.pendingWaveClear = false;
    onWaveCleared();
  }
  if (!escalation.picking) mgr.cooldown -= simDt;  // an open offer holds the countdown
  mgr.earlyBonus = mgr.cooldown > 0 && mgr.cooldownMax > 0
                       ? wavegen::CooldownBonus(n, mgr.cooldown, mgr.cooldownMax)
                       : 0;
  const bool autoStart = moreWavesRemain() &&
                         !(gameMode == GameMode::Versus && !enemies.empty()) &&
                         gameMode != GameMode::Coop && mgr.cooldown <= 0;
  if (autoStart) {
    mgr.earlyBonus = 0;
    startNextWave();
    return;
  }
  mgr.isActive = !enemies.empty();
  refreshWavePipSnapshot();
}

std::int64_t Scene::callNextWave() {
  if (!canSpawnNextWave()) {
    showWaveSlotsFullMessage();
    return 0;
  }
  const std::int64_t paid = std::max<std::int64_t>(0, waveMgr.earlyBonus);
  currency += paid;
  currentWaveIncome += paid;
  startNextWave();
  return paid;
}

}  // namespace lq::gameplay
