// The procedural boss ("Rogue Protocol"): a boss generated for one wave from
// the wave number and a seed, field for field the same on every run and
// machine. The endless waves meet one every 50 waves; authored wave lists
// call one up with the "rogue_protocol" marker. Generating registers nothing:
// entering the boss into the enemy table is the caller's task.
#pragma once

#include <cstdint>
#include <span>
#include <utility>

#include "internal/data/enemies.h"
#include "internal/data/seeded_rng.h"

namespace lq::data {

// A new boss with the ID "rogue_<wave>_<seed>". Allocates its record's texts
// and lists.
EnemyDef GenerateRogueProtocol(std::int64_t wave, std::int64_t seed);

// One or two weak towers and their damage factor; every other field zero.
BossWeakness generateRandomWeakness(seededRNG& rng);

// Body and glow colour by the first weak tower. Draws nothing.
std::pair<RGBA, RGBA> getProtocolColors(std::span<const TowerID> weakTo);

// The campaign boss whose 3D look the procedural boss borrows.
const char* pickBoss3DShader(ShapeType shape, seededRNG& rng);

}  // namespace lq::data
