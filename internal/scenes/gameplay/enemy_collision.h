// What a shot's collision search needs of one enemy: where it is, how big it
// is, and whether a shot may strike it at all.
//
// The projectile step copies this for every enemy once, before the shots
// move, so the search of thousands of shots walks one small array instead
// of reaching into the large enemy records for every candidate. The copy is
// exact: the step changes no enemy while the shots move and search.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "internal/geom/geom.h"

namespace lq::gameplay {

struct Enemy;

// Whether shots may strike an enemy.
enum class shotReach : std::uint8_t {
  None,    // absent, dead or blinking
  Open,    // any shot
  Phased,  // only shots from a tower that sees phased enemies
};

struct enemyCollisionRecord {
  geom::Vec2 Pos;
  double Size = 0;  // the definition's body size; 0 when nothing may strike it
  shotReach Reach = shotReach::None;

  bool struckBy(bool seesPhased) const {
    return Reach == shotReach::Open || (Reach == shotReach::Phased && seesPhased);
  }
};

// The record of one enemy as it stands now.
enemyCollisionRecord collisionRecordOf(const Enemy* e);

// The records of the listed enemies at indices [start, end) into the same
// places of out, which holds a place for every listed enemy.
void captureCollisionRecords(std::span<Enemy* const> enemies, std::span<enemyCollisionRecord> out, std::int64_t start,
                             std::int64_t end);

}  // namespace lq::gameplay
