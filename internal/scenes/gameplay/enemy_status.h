// Every tick, before an enemy moves, its timed status effects run down and
// expire, poison and burn deal their damage, resonance decays, phasing
// enemies flip between solid and phased, and shields regenerate.
#pragma once

#include <atomic>
#include <string_view>

#include "internal/scenes/gameplay/enemy.h"

namespace lq::gameplay {

// What of the encounter the upkeep reads and writes.
struct StatusUpkeepEnv {
  std::atomic<double>* totalDamageDealt = nullptr;  // the encounter's running damage total
  bool gravityTrapActive = false;                   // the "gravity_trap" synergy-plus effect
  double cryoLockDamageMult = 0;                    // roguelike Cryo Lock relic; 0 without
};

// Timers, damage over time, resonance and phase cycling. Answers true when
// damage over time killed the enemy, which ends its movement step.
bool advanceEnemyStatus(Enemy& e, double dt, const StatusUpkeepEnv& env);

// The timers that run after a blink, and shield regeneration.
void advanceEnemyLateTimers(Enemy& e, double dt, const StatusUpkeepEnv& env);

// Poison and burn cannot carry a boss past a phase gate that has not fired;
// anything else at 0 health or below dies.
void applyDamageOverTimeLethalRule(Enemy& e);

}  // namespace lq::gameplay

namespace lq::gameplay {

// The floating status word an enemy shows, first matching effect wins;
// empty text when it has none.
struct StatusLabel {
  std::string_view Text;
  data::RGBA Color;
};
StatusLabel getNewStatusEffect(const Enemy& e);

}  // namespace lq::gameplay
