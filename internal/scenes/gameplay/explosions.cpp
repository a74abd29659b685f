#include "internal/scenes/gameplay/explosions.h"

namespace lq::gameplay {
namespace {

// Without the baked animation an explosion still lives this long, so the
// pool's turnover does not depend on whether it can be drawn.
constexpr double kFallbackDuration = 0.5;

}  // namespace

bool explosionPool::Spawn(double x, double y, double scale, data::RGBA tint) {
  std::size_t slot = kSlots;
  for (std::size_t i = 0; i < kSlots && slot == kSlots; ++i) {
    if (!effects[i].Active) slot = i;
  }
  if (slot == kSlots) {
    slot = 0;
    for (std::size_t i = 1; i < kSlots; ++i) {
      if (effects[i].Timer > effects[slot].Timer) slot = i;
    }
  }
  effects[slot] = {x, y, scale, 0, kFallbackDuration, tint, true};
  return true;
}

void explosionPool::Update(double dt) {
  for (explosionEffect& e : effects) {
    if (!e.Active) continue;
    e.Timer += dt;
    if (e.Timer >= e.Duration) e.Active = false;
  }
}

// The baked explosion animation is not on this platform yet; until it is,
// explosions are timed but not drawn.
void explosionPool::Draw(engine::Image*) const {}

std::int64_t explosionPool::ActiveCount() const {
  std::int64_t n = 0;
  for (const explosionEffect& e : effects) n += e.Active;
  return n;
}

}  // namespace lq::gameplay
