// Towers and shots of one encounter: the placed towers and their arena, the
// tower grid, the shots in flight with their admission, the lingering clouds,
// and the tower and projectile steps of the fixed tick, pooled or not.
//
// The encounter lends it what it shares with the rest of the tick (enemy
// list and grid, random source, clock, mode, music) through CombatWorld and
// owns it as one member; the steps change nothing outside the towers, shots,
// clouds and the enemies they hit.
//
// One algorithm serves every worker count. Both steps run in three phases:
// a game-thread phase over the list, a phase that is a pure function of the
// state at its start (targeting of the standard towers; motion and collision
// search of the shots), run on the worker pool or as one range on the game
// thread, and a game-thread phase that applies the results in list order
// and draws every random number. So 1 and 4 workers give the same encounter.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "internal/data/levels.h"
#include "internal/data/modifiers.h"
#include "internal/data/sim_rng.h"
#include "internal/data/towers.h"
#include "internal/scenes/gameplay/combat_feedback.h"
#include "internal/scenes/gameplay/combat_synergy_hooks.h"
#include "internal/scenes/gameplay/enemy.h"
#include "internal/scenes/gameplay/enemy_collision.h"
#include "internal/scenes/gameplay/poison_cloud.h"
#include "internal/scenes/gameplay/projectile.h"
#include "internal/scenes/gameplay/projectile_pool.h"
#include "internal/scenes/gameplay/tower.h"
#include "internal/scenes/gameplay/tower_workers.h"
#include "internal/spatial/grid.h"

namespace lq::gameplay {

// The game modes the tower rules tell apart.
inline constexpr std::int64_t kModeEndless = 1;
inline constexpr std::int64_t kModeCoop = 7;
inline constexpr std::int64_t kModeRoguelike = 8;
inline constexpr std::int64_t kModeMaze = 9;
inline constexpr std::int64_t kModeTutorialChallenge = 13;
inline constexpr std::int64_t kModeHeroShowcase = 14;
inline constexpr std::int64_t kModeVersus = 16;

// What the encounter shares with its towers and shots; set by the
// encounter, read by the steps.
struct CombatWorld {
  std::vector<Enemy*>* enemies = nullptr;  // the enemy grid's ids index it
  const spatial::SpatialGrid* enemyGrid = nullptr;
  data::SimRNG* simRNG = nullptr;  // the encounter's source; drawn on the game thread only
  std::uint32_t replayTick = 0;
  double time = 0;  // seconds of simulation time
  std::int64_t gameMode = 0;
  std::int64_t waveNumber = 0;
  data::Modifier dailyMods = data::NeutralModifier();
  std::span<const data::Hazard> hazards;
  double canvasWidth = 1920;
  double canvasHeight = 1080;
  // Music factor inputs; all zero without audio, which makes the factor 1.
  bool networkOpen = false;
  double beatBonusWindow = 0;
  double bassEnergy = 0;
  double midEnergy = 0;
  double trebleEnergy = 0;
  // Star-upgrade factors copied into every new tower.
  double starDamageMult = 1;
  double starRangeMult = 1;
  double starFireRateMult = 1;
  double masteryXPGainMult = 1;
  std::int64_t veteranStartLevel = 0;  // mastery perk: new towers start at this XP level
  // Roguelike run state read by towers and storms.
  double rogueArmorPierceBonus = 0;
  double rogueBonusCritChance = 0;
  bool poisonOnSlow = false;
  CombatAchievements* achievements = nullptr;
  // The encounter's running damage total (the report's DAMAGE DEALT and the
  // profile's lifetime damage); absent, nothing is totalled.
  std::atomic<double>* damageDealt = nullptr;
  // What shots and hits show; absent, they show nothing. The adaptive
  // quality level (higher is lighter) thins the impacts.
  CombatFeedback* feedback = nullptr;
  // What plus synergies add to splashes, crits and Tempo pulses; absent,
  // hits and pulses do only their own work.
  CombatSynergyHooks* synergyHooks = nullptr;
  std::int64_t qualityLevel = 0;
  // The enemy side's rules that hits use; absent ones leave the hit as is.
  std::function<std::pair<double, double>(Enemy*, double damage, geom::Vec2 from,
                                          std::string_view towerID)>
      calculateBossDamage;
  std::function<void(Enemy*, double distance)> pushEnemyBack;
  // A tower finished switching modes, which can change its synergies; a
  // Nexus ultimate ended, which changes its aura. Absent ones recompute only
  // the tower's own stats.
  std::function<void()> modeChanged;
  std::function<void()> nexusAuraChanged;
  // Whether the music's beat was heard this tick; absent without audio,
  // and the Tempo towers then pulse on their fallback rhythm.
  std::function<bool()> beatDetected;
};

// How much room the encounter plans for towers, shots and clouds.
struct CombatCapacity {
  std::int64_t towers = 0;
  std::int64_t towerGenerations = 0;
  std::int64_t projectiles = 0;  // outside 1..3999 it means 4000
  std::int64_t poisonClouds = 0;  // 0 means 256
  std::int64_t chainArcs = 0;
  std::int64_t enemies = 0;
};

// A tower type's skills, mode and targeting for this encounter.
struct towerEncounterLoadout {
  std::vector<data::SkillID> skills;
  TowerMode activeMode{};
  std::vector<TowerMode> availableModes;
  bool manualTargeting = false;
  data::TargetMode targetMode = data::TargetMode::First;
  std::int8_t targetFilter = 0;
};

// The arc drawn between a chaining shot's hit and its next target.
struct chainArc {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  double Timer = 0;
  data::RGBA Color;
};

// Whether a step is worth the worker pool: towers × enemies at 200,000,
// shots × enemies at 1,000,000, and more than one slot. Either path gives
// the same result; this only decides what is faster.
bool towerStepUsesPool(std::int64_t towers, std::int64_t enemies, std::int64_t workerSlots);
bool projectileStepUsesPool(std::int64_t shots, std::int64_t enemies, std::int64_t workerSlots);

class Combat {
 public:
  CombatWorld world;

  // Lifecycle.
  // Sizes the arena, pools, lists and worker buffers for the plan; nothing
  // grows afterwards while capacity is frozen.
  void prepareCapacity(const CombatCapacity& plan, std::int64_t workerSlots);
  void armCapacityFreeze() { capacityFrozen = true; }
  bool CapacityFrozen() const { return capacityFrozen; }
  void startWorkers() { workers.Start(); }
  void stopWorkers() { workers.Stop(); }
  // Returns every shot, hit set and cloud to its pool and forgets the towers.
  void releaseAll();

  // The tick.
  void updateTowers(double dt);
  void updateProjectiles(double dt);
  void updatePoisonClouds(double dt);
  // Forces the pooled or the single-range path regardless of the load (the
  // result is the same either way; tests and benchmarks compare them).
  void forcePooledSteps(std::optional<bool> pooled) { forcePooled = pooled; }

  // Towers.
  Tower* acquireTower(const data::TowerDef* def, double x, double y, data::Modifier mods);
  Tower* placeTowerCore(const data::TowerDef* def, std::int64_t cost, double x, double y,
                        std::int64_t& currency);
  void setTowerLoadout(std::string_view towerID, towerEncounterLoadout loadout);
  bool applyPreparedTowerLoadout(Tower* t, std::string_view towerID);
  void ensureTowerSpatialGrid();
  void markTowersChanged() { towerGridDirty = true; }

  // Targeting, readable by tests and by the special towers.
  bool towerCanTargetEnemy(const Tower* t, const Enemy* e, bool allowPhased) const;
  bool towerNeedsRetarget(const Tower* t) const;
  Enemy* findTargetWithBufferRange(Tower* t, std::vector<std::int64_t>& buf, bool allowPhased,
                                   double range) const;
  Enemy* findCorruptionAwareTarget(Tower* t, std::vector<std::int64_t>& buf) const;

  // Shots.
  ProjectileAdmission::Inputs admissionInputs() const;
  void ensureProjectileAdmission() { admission.ensure(admissionInputs()); }
  bool admitProjectileGroup(std::int64_t n, std::int64_t hitSets) {
    return admission.admitGroup(n, hitSets, admissionInputs());
  }
  bool ensureProjectileHitTracking(Projectile* p);
  void recordProjectileHit(Projectile* p, const Enemy* e);
  void releaseProjectile(Projectile* p);
  std::int64_t fireProjectileTrigger(Tower* t, bool admitted);
  void fireProjectileGroup(Tower* t, std::int64_t n);
  PoisonCloud* acquirePoisonCloud();
  // The music's factor on a tower's damage (1 in a networked match); opens
  // the tower's beat flash while a beat's window is open.
  double musicFactor(Tower* t) const;
  void spawnFrostField(double x, double y, Tower* source);
  // A hit's dealt damage added to the encounter's total. Direct hits, every
  // splash victim, barrage blasts and the Overture's orbital contacts count;
  // the side blasts of a hit (the Prism's mini explosions, a chain's
  // splash, the Overture's orbital splash and launch shockwave) and the
  // bursts of resonance, viruses and burning ground do not.
  void accumulateDamage(double dealt) {
    if (world.damageDealt != nullptr) world.damageDealt->fetch_add(dealt);
  }

  // State. Lists are reserved by prepareCapacity.
  std::vector<Tower*> towers;
  std::vector<Projectile*> projectiles;
  std::vector<Projectile*> aliveProjectiles;
  std::vector<PoisonCloud*> poisonClouds;
  std::vector<chainArc> chainArcs;
  ProjectileAdmission admission;
  std::uint32_t nextTowerID = 0;
  std::uint64_t towerAdmissionSkipped = 0;
  std::int64_t projectilesSpawnedThisFrame = 0;
  WorkerPool workers;

 private:
  friend struct towerStepJob;
  friend struct collisionRecordsJob;
  friend struct projectileStepJob;

  // Tower step (update_towers.cpp).
  void prepareTowersForFrame(double dt);
  bool updateTowerPreamble(Tower* t, double dt);
  void updateTowerNexus(Tower* t, double dt);
  void updateTowerTempo(Tower* t, double dt);
  void emitTempoPulse(Tower* tempo);
  void applyTempoPulse(Tower* tempo, Tower* t, double cdr, double ult);
  void iceStormPulse(Tower* t);
  void retargetRange(std::int64_t slot, std::int64_t start, std::int64_t end);
  // Standard firing (update_tower_types.cpp).
  void fireTowerStandardBookkeeping(Tower* t, double dt);
  void fireStandardProjectile(Tower* t, std::int64_t index, std::uint32_t tick);
  // Shots (projectiles.cpp, projectile_hits.cpp).
  void moveAndCollideRange(std::int64_t slot, std::int64_t start, std::int64_t end, double dt);
  void sampleTrail(Projectile* p, double dt);
  void followBarrageArc(Projectile* p, double dt);
  bool steerAndMove(Projectile* p, double dt);
  // The first enemy in grid order that the shot strikes; recordAt(id) gives
  // a candidate's collision record.
  template <typename RecordAt>
  Enemy* findCollision(const Projectile* p, std::vector<std::int64_t>& buf, RecordAt recordAt) const;
  bool validCandidate(const Projectile* p, std::int64_t id) const;
  // A worker's list of the enemies a splash at the hit may reach (see
  // splashVictims), written into r.
  void listSplashVictims(std::int64_t slot, const Projectile* p, geom::Vec2 at, std::vector<std::int64_t>& buf,
                         ProjectileHitResult& r);
  // The listed victims of r when they still hold for a hit on e where it
  // stands now; empty otherwise.
  std::optional<std::span<const std::int64_t>> listedSplashVictims(const ProjectileHitResult& r, const Enemy* e) const;
  void resolveHit(Projectile* p, Enemy* e, geom::Vec2 hitPos,
                  std::optional<std::span<const std::int64_t>> victims = std::nullopt);
  void directHit(Projectile* p, Enemy* e, double dmg, bool crit);
  void splashHit(Projectile* p, geom::Vec2 hitPos, double dmg, bool crit,
                 std::optional<std::span<const std::int64_t>> victims);
  void areaBlast(Projectile* p, geom::Vec2 at);
  void handleChainProjectile(Projectile* p, Enemy* e);
  void spawnSplitProjectiles(Projectile* p, geom::Vec2 at, bool prism);
  void spawnClusterMissiles(Projectile* p, geom::Vec2 at);
  std::pair<double, double> bossDamage(Enemy* e, double dmg, geom::Vec2 from,
                                       std::string_view towerID) const;
  void creditDamage(Tower* source, Enemy* e, double dealt);
  void pushBack(Enemy* e, double distance) {
    if (!world.pushEnemyBack) return;
    splashVictimsStale = true;
    world.pushEnemyBack(e, distance);
  }
  void carryOver(Projectile* p) { aliveProjectiles.push_back(p); }

  std::vector<Enemy*>& enemies() const { return *world.enemies; }
  Enemy* enemyAt(std::int64_t id) const;

  bool capacityFrozen = false;
  CombatCapacity plan;
  std::optional<bool> forcePooled;

  std::vector<Tower> towerArena;
  std::int64_t towerArenaUsed = 0;
  std::vector<std::unique_ptr<Tower>> unfrozenTowers;  // records made before the freeze
  std::map<data::TowerID, towerEncounterLoadout, std::less<>> towerLoadouts;

  std::optional<spatial::SpatialGrid> towerGrid;
  std::vector<std::int64_t> towerQueryResults;
  bool towerGridDirty = true;
  std::int64_t towerGridCount = -1;

  std::vector<std::int64_t> queryResults;  // the game thread's own query buffer
  std::vector<ProjectileHitResult> projectileHitResults;
  // Every enemy as the shots' collision search sees it, taken at the start
  // of the projectile step; indexed like the enemy list.
  std::vector<enemyCollisionRecord> collisionRecords;
  // Per slot, the enemies each splash hit found by that slot's workers may
  // reach: the grid's answer around the hit, kept in its order, less the
  // enemies that the records at the start of the step already rule out
  // (gone, blinking, out of sight or beyond the radius). During the step
  // enemies only die, so the game thread's own search would drop those
  // too — as long as nothing has moved an enemy; once something may have
  // (a push back, a synergy hook), the lists are stale and the game
  // thread searches the grid itself.
  std::array<SlotIDs, kMaxWorkerSlots> splashVictims;
  bool splashVictimsStale = false;
};

}  // namespace lq::gameplay
