// Missile explosions as a sprite sheet: 24 frames of a half-second
// explosion baked once at start-up by the explosion shader, each explosion
// then one textured quad of the frame for its age.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "base/error.h"
#include "engine/image.h"
#include "internal/render/shapes/shapes.h"

namespace lq::shapes {

class ExplosionCache {
 public:
  static constexpr int kFrames = 24;
  ExplosionCache(std::unique_ptr<engine::Image> strip, int64_t frameSide);

  // The frame for progress (clamped to the first and last) centred on (x, y)
  // world pixels, scaled, its pixels multiplied by the colour.
  void Draw(engine::Image* dst, double x, double y, double scale, double progress, Color tint);
  double Duration() const { return 0.5; }
  int64_t FrameSide() const { return frameSide_; }
  engine::Image* Strip() const { return strip_.get(); }
  static int FrameFor(double progress);

 private:
  std::unique_ptr<engine::Image> strip_;
  int64_t frameSide_;
  std::array<std::shared_ptr<engine::Image>, kFrames> frames_;
  engine::DrawImageOptions drawOpts_;
};

// Frame side for a shape quality: 32 × quality for 1 to 4, else 64.
int64_t ExplosionFrameSide(int64_t quality);
// Compiles the explosion shader, bakes the strip and releases the shader; a
// compile error comes back (start-up logs it and runs without explosions).
base::Status InitExplosionCache(int64_t quality);
ExplosionCache* Explosions();
void ClearExplosions();

}  // namespace lq::shapes
