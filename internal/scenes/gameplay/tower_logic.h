// Target scores and the corrupted range and fire rhythm of a tower. Pure
// reads, safe on worker threads.
#pragma once

#include <cstdint>

#include "internal/data/towers.h"

namespace lq::gameplay {

struct Enemy;
struct Tower;

inline constexpr std::int64_t kCorruptionTargetingGlitch = 1;
inline constexpr std::int64_t kCorruptionEchoFire = 2;
inline constexpr std::int64_t kCorruptionFixation = 3;
inline constexpr std::int64_t kCorruptionDrift = 4;
inline constexpr std::int64_t kCorruptionStutter = 5;
inline constexpr std::int64_t kCorruptionLeakingRange = 7;
inline constexpr std::int64_t kCorruptionSplitFire = 11;
inline constexpr std::int64_t kCorruptionPhaseSight = 12;
inline constexpr std::int64_t kCorruptionElementShift = 13;
inline constexpr std::int64_t kCorruptionInversion = 14;

// Higher is better for the mode.
double scoreEnemyByTargetMode(data::TargetMode mode, const Enemy* e, double distSq);

// True while the tower's corruption is acting (begun and of this effect).
bool corruptionActive(const Tower* t, std::int64_t effect);

// The range every targeting and area test of the tower uses.
double corruptionEffectiveRange(const Tower* t);

// The factor each new cooldown of the tower is multiplied by.
double corruptionStutterMod(const Tower* t);

// Whether the tower hurts enemies itself.
bool towerDealsDirectDamage(const Tower* t);

// The eight tower types with behaviours of their own.
bool isSpecialTowerType(const Tower* t);

}  // namespace lq::gameplay
