// Where the enemy pass hands over to the mechanics of flyers with patterns of
// their own, drone rings, auras and payloads, and the bosses' phase machines.
// Each is one named call at its fixed place in the tick; until a mechanic is
// built its call changes nothing, so ordinary walkers and straight flyers
// behave exactly as they will once every mechanic is in.
#pragma once

#include <cstdint>

#include "internal/scenes/gameplay/enemy.h"

namespace lq::gameplay {

class Scene;

// Gives e a ring of count swarm drones; answers whether all could be given.
// Without drone rings no enemy carries drones, which always succeeds.
bool initSwarmDronesMode(Enemy* e, std::int64_t count, bool prepared);
// Whether the drone pool holds count more drones for an armed encounter.
bool swarmDroneRoomReady(const Scene& scene, std::int64_t count);

// Whether the flight patterns with routines of their own (harrier, relay,
// bomber, escort, the flying bosses) can fly; until then they fly straight.
bool patternFlightRoutines();
// A flight pattern's own routine toward (goalX, goalY); answers true on arrival.
bool updatePatternFlight(Scene& scene, Enemy* e, double goalX, double goalY, double dt);
// A boss's phase gates, shields and timed mechanics for one tick.
void updateBossPhaseMachine(Scene& scene, Enemy* e, double dt);
// Support and hostile auras, bomber payloads and drone rings, after the grid
// rebuild of the enemy pass.
void updateEnemyAreaEffects(Scene& scene, double dt);

}  // namespace lq::gameplay
