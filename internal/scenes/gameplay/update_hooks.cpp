// The passes of the tick that belong to the towers, their shots and their
// meta-mechanics. Each keeps its fixed place in the tick; the combat passes
// see the encounter through their world record, refreshed before they run.
#include "internal/scenes/gameplay/enemy_motion.h"
#include "internal/scenes/gameplay/boss_damage.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

void Scene::connectCombatWorld() {
  CombatWorld& w = combat.world;
  w.enemies = &enemies;
  w.enemyGrid = &enemyGrid;
  w.simRNG = &simRNG;
  w.gameMode = static_cast<std::int64_t>(gameMode);
  w.dailyMods = dailyMods;
  w.hazards = hazards;
  w.feedback = this;
  w.synergyHooks = this;
  w.beatDetected = [this] { return musicReactive.BeatThisTick; };
  w.damageDealt = &totalDamageDealt;
  w.calculateBossDamage = [](Enemy* e, double damage, geom::Vec2 from, std::string_view tower) {
    return CalculateBossDamage(e, tower, damage, from.X, from.Y);
  };
  w.pushEnemyBack = [this](Enemy* e, double distance) {
    pushEnemyBack(*e, paths[static_cast<std::size_t>(e->PathID)], distance);
  };
  w.modeChanged = [this] { recalculateSynergies(); };
  w.nexusAuraChanged = [this] { recalculateNexusBuffsAndStats(); };
}

void Scene::updateTowers(double simDt) {
  combat.world.replayTick = replayTick;
  combat.world.time = time;
  combat.world.waveNumber = waveMgr.number;
  combat.world.qualityLevel = perf.qualityLevel;
  combat.updateTowers(simDt);
}

void Scene::updateProjectiles(double simDt) { combat.updateProjectiles(simDt); }
void Scene::updatePoisonClouds(double simDt) { combat.updatePoisonClouds(simDt); }

// Barrage missiles come with the special towers; until then their place in
// the tick changes nothing.
void Scene::updateBarrageMissiles(double) {}

void Scene::updateSynergies(double simDt) {
  updateComplexSynergies(simDt);
  updateSynergyPlusTimers(simDt);
}

}  // namespace lq::gameplay
