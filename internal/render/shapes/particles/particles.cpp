#include "internal/render/shapes/particles/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "internal/render/shapes/sprite_batch.h"
#include "internal/shapetype/shapetype.h"

namespace lq::particles {

System::System(int64_t capacity) : pool_(static_cast<size_t>(std::max<int64_t>(capacity, 0))) {}

// xorshift64*: a fixed seed, so the same spawns look the same every run.
double System::uniform() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return static_cast<double>((state_ * 0x2545F4914F6CDD1Dull) >> 11) * 0x1.0p-53;
}

void System::spawn(const Particle& p) {
  if (live_ >= Capacity()) return;
  pool_[static_cast<size_t>(live_++)] = p;
}

void System::Update(double dt) {
  int64_t kept = 0;
  for (int64_t i = 0; i < live_; ++i) {
    Particle p = pool_[static_cast<size_t>(i)];
    p.life -= dt;
    if (p.life <= 0) continue;
    const double keep = std::max(0.0, 1.0 - p.drag * dt);
    p.vx *= keep;
    p.vy *= keep;
    p.x += p.vx * dt;
    p.y += p.vy * dt;
    pool_[static_cast<size_t>(kept++)] = p;
  }
  live_ = kept;
}

void System::SpawnExplosion(double x, double y, Color c, int64_t count) {
  for (int64_t i = 0; i < count; ++i) {
    const double a = 2 * std::numbers::pi * uniform(), speed = 60 + 180 * uniform();
    const double life = 0.35 + 0.45 * uniform();
    spawn({x, y, std::cos(a) * speed, std::sin(a) * speed, life, life, 2 + 2.5 * uniform(), 2.5, c});
  }
}

void System::cone(double x, double y, double angle, double spread, int count, double speed, double life,
                  double size, Color c) {
  for (int i = 0; i < count; ++i) {
    const double a = angle + spread * (uniform() - 0.5), v = speed * (0.6 + 0.8 * uniform());
    const double l = life * (0.7 + 0.6 * uniform());
    spawn({x, y, std::cos(a) * v, std::sin(a) * v, l, l, size * (0.7 + 0.6 * uniform()), 6, c});
  }
}

void System::SpawnMuzzleFlash(double x, double y, double angle, Color c) { cone(x, y, angle, 0.6, 4, 160, 0.12, 2.5, c); }
void System::SpawnSniperMuzzleFlash(double x, double y, double angle, Color c) {
  cone(x, y, angle, 0.2, 6, 320, 0.16, 2.2, c);
}
void System::SpawnSprayMuzzleFlash(double x, double y, double angle, Color c) {
  cone(x, y, angle, 1.2, 7, 130, 0.14, 2.0, c);
}
void System::SpawnRapidMuzzleFlash(double x, double y, double angle, Color c) {
  cone(x, y, angle, 0.35, 3, 240, 0.08, 1.6, c);
}
void System::SpawnPlasmaShot(double x, double y, double angle, Color c) { cone(x, y, angle, 0.9, 5, 70, 0.22, 3.0, c); }
void System::SpawnMissileLaunch(double x, double y, Color c) {
  cone(x, y, 2 * std::numbers::pi * uniform(), 2 * std::numbers::pi, 8, 70, 0.4, 3.0, c);
}

void System::SpawnTrail(double x, double y, double dx, double dy, Color c) {
  for (int i = 0; i < 3; ++i) {
    const double u = uniform();
    const double life = 0.25 + 0.2 * uniform();
    spawn({x + dx * u, y + dy * u, -dx * 0.8, -dy * 0.8, life, life, 1.5 + uniform(), 4, c});
  }
}

void System::DrawBatched(shapes::SpriteBatch& batch) const {
  for (int64_t i = 0; i < live_; ++i) {
    const Particle& p = pool_[static_cast<size_t>(i)];
    const double f = p.maxLife > 0 ? std::clamp(p.life / p.maxLife, 0.0, 1.0) : 0.0;
    const Color c{p.colour.R, p.colour.G, p.colour.B, static_cast<uint8_t>(p.colour.A * f)};
    batch.AddFilledGlowSprite(shapetype::Circle, p.x, p.y, p.size * (0.5 + 0.5 * f), 0, c);
  }
}

}  // namespace lq::particles
