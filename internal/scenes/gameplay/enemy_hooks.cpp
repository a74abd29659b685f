#include "internal/scenes/gameplay/enemy_hooks.h"

namespace lq::gameplay {

bool initSwarmDronesMode(Enemy*, std::int64_t, bool) { return true; }
bool swarmDroneRoomReady(const Scene&, std::int64_t) { return true; }
bool patternFlightRoutines() { return false; }
bool updatePatternFlight(Scene&, Enemy*, double, double, double) { return false; }
void updateBossPhaseMachine(Scene&, Enemy*, double) {}
void updateEnemyAreaEffects(Scene&, double) {}

}  // namespace lq::gameplay
