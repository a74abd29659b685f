// Missile explosions: a fixed ring of 64 slots playing the baked explosion
// animation. A full pool gives the oldest explosion's slot to the new one,
// so a barrage never allocates and never loses its newest blasts.
#pragma once

#include <array>
#include <cstdint>

#include "engine/image.h"
#include "internal/data/types.h"

namespace lq::gameplay {

struct explosionEffect {
  double X = 0, Y = 0;
  double Scale = 0;
  double Timer = 0;  // seconds since spawn
  double Duration = 0;
  data::RGBA Tint;
  bool Active = false;
};

class explosionPool {
 public:
  static constexpr std::size_t kSlots = 64;

  // Always takes the explosion (answers true): the first free slot, else the
  // oldest one (greatest timer, lowest index among equals).
  bool Spawn(double x, double y, double scale, data::RGBA tint);
  void Update(double dt);
  void Draw(engine::Image* target) const;
  std::int64_t ActiveCount() const;
  void Clear() { effects = {}; }

  std::array<explosionEffect, kSlots> effects{};
};

}  // namespace lq::gameplay
