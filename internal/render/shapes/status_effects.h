// The status auras round enemies (poison, slow, gravity slow, burn,
// suppression), every aura of a pass in one instanced draw. Circles are
// grouped by status kind, at most 48 a kind a pass; further ones are
// ignored, so the storage made at creation is all it ever uses. Absent
// (null) until InitStatusEffectShader succeeded.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "base/error.h"
#include "engine/image.h"
#include "engine/shader.h"
#include "internal/render/shapes/shader_batch.h"
#include "internal/render/shapes/shapes.h"

namespace lq::shapes {

class StatusEffectShader {
 public:
  static constexpr int64_t kKinds = 5;
  static constexpr int64_t kPerKind = 48;

  struct Group {
    int64_t count = 0;
    Color col;  // the colour of the kind's last circle
  };

  explicit StatusEffectShader(std::unique_ptr<engine::Shader> shader);
  // Every group empty.
  void Reset();
  // World centre and the enemy's radius; kind 0 to 4 (others are ignored);
  // the burn stacks feed the flames. The square's side is trunc(3.6R + 12·scale).
  void AddCircle(double x, double y, double radius, int64_t kind, Color c, int64_t burnStacks);
  // Every circle added since the last Reset, in one draw; nothing without one.
  void Draw(engine::Image* dst, double time);
  const Group& group(int64_t kind) const { return groups_[static_cast<size_t>(kind)]; }
  engine::Shader* Shader() const { return shader_.get(); }

 private:
  std::unique_ptr<engine::Shader> shader_;
  std::array<Group, kKinds> groups_{};
  ShaderBatch batch_;
  float time_ = 0;
};

base::Status InitStatusEffectShader();
StatusEffectShader* StatusEffects();
// Test hook: the effect becomes absent.
void ClearStatusEffects();

}  // namespace lq::shapes
