#include "internal/scenes/gameplay/enemy_collision.h"

#include "internal/scenes/gameplay/enemy.h"

namespace lq::gameplay {

enemyCollisionRecord collisionRecordOf(const Enemy* e) {
  if (e == nullptr || e->Def == nullptr || e->Dead || e->Blinking) return {};
  return {.Pos = e->Pos, .Size = e->Def->Size, .Reach = e->Phased ? shotReach::Phased : shotReach::Open};
}

void captureCollisionRecords(std::span<Enemy* const> enemies, std::vector<enemyCollisionRecord>& out) {
  out.resize(enemies.size());
  for (std::size_t i = 0; i < enemies.size(); ++i) out[i] = collisionRecordOf(enemies[i]);
}

}  // namespace lq::gameplay
