// Admission: the only way a new enemy enters an encounter. A reservation
// checks room against the capacity plan for a whole batch before any record is
// taken, so a granted batch can never fail half-way and, once the encounter is
// armed, spawning allocates nothing.
#pragma once

#include <cstdint>

#include "internal/data/enemies.h"
#include "internal/data/modifiers.h"
#include "internal/scenes/gameplay/enemy.h"

namespace lq::gameplay {

class Scene;

enum class enemyAdmissionDestination : std::uint8_t {
  Live = 0,         // the live list
  SpawnBuffer = 1,  // joins the live list after the running enemy pass
  PendingBoss = 2,  // waits for its boss entrance
};

// A granted reservation: enemies still to check out under it.
struct enemyAdmission {
  Scene* scene = nullptr;
  enemyAdmissionDestination destination = enemyAdmissionDestination::Live;
  std::int64_t remaining = 0;
  std::int64_t swarmRemaining = 0;

  // One record for this reservation, stamped with a fresh generation but not
  // initialised.
  Enemy* checkout();
  // A checked-out enemy initialised from def at (x, y) on route pathID.
  Enemy* newEnemy(const data::EnemyDef* def, double x, double y, std::int64_t pathID,
                  double waveMult);
  Enemy* newEnemyWithExactSwarm(const data::EnemyDef* def, double x, double y, std::int64_t pathID,
                                double waveMult, const data::Modifier& mods,
                                std::int64_t exactDrones);
};

// Fills e for a new life. Only the modifier's health and speed factors are
// used; everything not named keeps its zeroed free-list value.
Enemy* initializeEnemyWithModsMode(Enemy* e, const data::EnemyDef* def, double x, double y,
                                   std::int64_t pathID, double waveMult, const data::Modifier& mods,
                                   bool preparedDrones);

}  // namespace lq::gameplay
