// Where damage lands: the expanding shockwave of a blast and the bubbling
// pool of a toxic hit. Each draw is one quad whose vertices carry the
// impact (centre, radius, progress, tint) and whose only uniform is the
// time, so the impacts of one kind drawn one after another in a frame merge
// into one driver draw. Absent (null) until their Init succeeded.
#pragma once

#include <memory>

#include "base/error.h"
#include "engine/image.h"
#include "engine/shader.h"
#include "internal/render/shapes/shader_batch.h"
#include "internal/render/shapes/shapes.h"

namespace lq::shapes {

class ImpactShader {
 public:
  explicit ImpactShader(std::unique_ptr<engine::Shader> shader);
  engine::Shader* Shader() const { return shader_.get(); }

 protected:
  // World position and radius; a square of side trunc(2.2R + 8·scale).
  // Nothing for progress outside [0, 1) or a radius of 0 or less.
  void draw(engine::Image* dst, double x, double y, double progress, double radius, Color c, double time);

 private:
  std::unique_ptr<engine::Shader> shader_;
  ShaderBatch quad_;
  float time_ = 0;
};

class ShockwaveShader : public ImpactShader {
 public:
  using ImpactShader::ImpactShader;
  void DrawShockwave(engine::Image* dst, double x, double y, double progress, double radius, Color c, double time) {
    draw(dst, x, y, progress, radius, c, time);
  }
};

class ToxicPoolShader : public ImpactShader {
 public:
  using ImpactShader::ImpactShader;
  void DrawToxicPool(engine::Image* dst, double x, double y, double progress, double radius, Color c, double time) {
    draw(dst, x, y, progress, radius, c, time);
  }
};

base::Status InitShockwaveShader();
base::Status InitToxicPoolShader();
ShockwaveShader* Shockwave();
ToxicPoolShader* ToxicPool();
// Test hooks: the effect becomes absent.
void ClearShockwave();
void ClearToxicPool();

}  // namespace lq::shapes
