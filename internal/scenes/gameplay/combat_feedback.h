// What towers and their hits show on the battlefield: muzzle flashes,
// impacts, splash rings and particle bursts. None of it changes the
// encounter. The encounter lends itself to its combat; combat run on its own
// shows nothing.
#pragma once

#include <cstdint>

#include "internal/data/types.h"

namespace lq::gameplay {

struct Tower;

inline constexpr std::int64_t kImpactShockwave = 0;
inline constexpr std::int64_t kImpactToxicPool = 1;

class CombatFeedback {
 public:
  virtual void spawnImpactEffect(double x, double y, double radius, data::RGBA colour, std::int64_t type,
                                 double duration) = 0;
  virtual void spawnSplashRing(double x, double y, double radius, data::RGBA colour) = 0;
  virtual void spawnParticleBurst(double x, double y, data::RGBA colour, std::int64_t count) = 0;
  // The flash at the muzzle of a tower that has just fired.
  virtual void spawnMuzzleEffect(const Tower& t) = 0;

 protected:
  ~CombatFeedback() = default;
};

}  // namespace lq::gameplay
