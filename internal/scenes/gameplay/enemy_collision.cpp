#include "internal/scenes/gameplay/enemy_collision.h"

#include "internal/scenes/gameplay/enemy.h"

namespace lq::gameplay {

enemyCollisionRecord collisionRecordOf(const Enemy* e) {
  if (e == nullptr || e->Def == nullptr || e->Dead || e->Blinking) return {};
  return {.Pos = e->Pos, .Size = e->Def->Size, .Reach = e->Phased ? shotReach::Phased : shotReach::Open};
}

void captureCollisionRecords(std::span<Enemy* const> enemies, std::span<enemyCollisionRecord> out, std::int64_t start,
                             std::int64_t end) {
  for (auto i = static_cast<std::size_t>(start); i < static_cast<std::size_t>(end); ++i) {
    out[i] = collisionRecordOf(enemies[i]);
  }
}

}  // namespace lq::gameplay
