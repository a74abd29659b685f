// Cosmetic particles: pooled bursts, muzzle flashes and trails, aged and
// moved each frame and drawn as filled-glow circle sprites. Random choices
// come from the system's own fixed-seed generator, never the simulation's.
// Storage is made at creation; spawning beyond it drops particles.
#pragma once

#include <cstdint>
#include <vector>

#include "internal/render/shapes/shapes.h"

namespace lq::shapes {
class SpriteBatch;
}

namespace lq::particles {

using Color = shapes::Color;

struct Particle {
  double x = 0, y = 0, vx = 0, vy = 0;
  double life = 0, maxLife = 0;  // seconds left, seconds at birth
  double size = 0;
  double drag = 0;  // fraction of speed lost per second
  Color colour;
};

class System {
 public:
  explicit System(int64_t capacity);

  void Update(double dt);
  void SpawnExplosion(double x, double y, Color c, int64_t count);
  void SpawnMuzzleFlash(double x, double y, double angle, Color c);
  void SpawnSniperMuzzleFlash(double x, double y, double angle, Color c);
  void SpawnSprayMuzzleFlash(double x, double y, double angle, Color c);
  // A quick spray of small sparks in a narrow cone.
  void SpawnRapidMuzzleFlash(double x, double y, double angle, Color c);
  // A slower puff of plasma that lingers in front of the muzzle.
  void SpawnPlasmaShot(double x, double y, double angle, Color c);
  void SpawnMissileLaunch(double x, double y, Color c);
  // A few particles along the vector, drifting back against it.
  void SpawnTrail(double x, double y, double dx, double dy, Color c);
  // Every live particle as a filled-glow circle, fading and shrinking.
  void DrawBatched(shapes::SpriteBatch& batch) const;
  void Clear() { live_ = 0; }
  int64_t Count() const { return live_; }
  int64_t Capacity() const { return static_cast<int64_t>(pool_.size()); }
  const Particle& At(int64_t i) const { return pool_[static_cast<size_t>(i)]; }

 private:
  void spawn(const Particle& p);
  void cone(double x, double y, double angle, double spread, int count, double speed, double life, double size,
            Color c);
  double uniform();  // [0, 1)

  std::vector<Particle> pool_;
  int64_t live_ = 0;
  uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

}  // namespace lq::particles
