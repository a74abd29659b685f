// A synthetic armed encounter for tests and benchmarks of the tower and
// projectile steps: 512 towers of the standard types with full skill trees,
// 2,000 enemies walking across the field and coming back when they fall,
// about 4,000 shots in flight (topped up every tick), capacity frozen. It stands in for the wave
// runtime: its own small enemy pass moves the enemies, counts their timers
// down, pays for kills and rebuilds the enemy grid. That pass runs per enemy
// on the encounter's worker pool (the game's own enemy pass stays on the
// game thread).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "internal/data/sim_rng.h"
#include "internal/scenes/gameplay/combat.h"
#include "internal/spatial/grid.h"

namespace lq::combattest {

struct ArmedEncounterSize {
  std::int64_t towers = 512;
  std::int64_t enemies = 2000;
  std::int64_t shots = 4000;
};

class ArmedEncounter {
 public:
  // Builds, places and arms the encounter; workerSlots 1 runs every phase on
  // the calling thread, more start the pool. forcePooled pins the path of
  // both steps (unset: chosen by load, as in play).
  ArmedEncounter(std::int64_t workerSlots, std::optional<bool> forcePooled,
                 ArmedEncounterSize size = {});
  ~ArmedEncounter();

  // One tick of the parts of the playing tick the towers meet: enemies,
  // towers, projectiles, clouds.
  void Tick();
  // The part of Tick before the towers: the clock and the enemy pass.
  void BeginTick();
  // A hash of every tower, enemy with its statuses, shot and cloud, and the
  // currency and score.
  std::uint64_t Digest() const;
  // The encounter's state digest as the developer tools give it (tick,
  // currency, score, towers by id, every enemy, health totals).
  std::string StateDigest();

  gameplay::Combat& combat() { return combat_; }
  std::int64_t currency() const { return currency_; }
  std::int64_t score() const { return score_; }
  std::uint32_t tick() const { return tick_; }

  static constexpr double kDt = 1.0 / 60;

 private:
  friend struct enemyStepJob;

  void spawnEnemy(gameplay::Enemy& e, std::int64_t index);
  // The enemy pass: the fallen pay and come back in list order (their
  // generations come from the one counter), then every other enemy takes
  // its poison, timers and step on the worker pool, each on its own.
  void stepEnemies();
  void advanceEnemies(std::int64_t start, std::int64_t end);
  void rebuildEnemyGrid();
  void refillShots();

  ArmedEncounterSize size_;
  std::int64_t refillCursor_ = 0;
  gameplay::Combat combat_;
  data::SimRNG rng_{0x5EED};
  std::vector<gameplay::Enemy> enemyStore_;
  std::vector<gameplay::Enemy*> enemies_;
  std::vector<char> respawned_;  // by list index: came back this tick, does not move
  bool pooledEnemies_ = false;
  spatial::SpatialGrid enemyGrid_;
  std::int64_t currency_ = 0;
  std::int64_t score_ = 0;
  std::uint32_t tick_ = 0;
  std::string digestRows_;
  std::vector<const gameplay::Tower*> digestSort_;
};

}  // namespace lq::combattest
