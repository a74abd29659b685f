#include "internal/render/shapes/level_end.h"

#include "internal/render/shapes/draw_counters.h"
#include "internal/render/shapes/effect_loader.h"

namespace lq::shapes {
namespace {

std::unique_ptr<engine::Shader>& program() {
  static std::unique_ptr<engine::Shader> p;
  return p;
}

}  // namespace

base::Status InitLevelEndShader() {
  if (program()) return {};
  auto shader = LoadEffect({"level_end.glsl"}, "level_end", 5);
  if (!shader) return std::unexpected(base::Wrap(shader.error(), "level_end shader compile"));
  program() = std::move(*shader);
  return {};
}

base::Result<std::unique_ptr<LevelEndShader>> NewLevelEndShader() {
  if (base::Status st = InitLevelEndShader(); !st) return std::unexpected(st.error());
  return std::unique_ptr<LevelEndShader>(new LevelEndShader());
}

engine::Shader* LevelEndProgram() { return program().get(); }
void ClearLevelEndProgram() { program().reset(); }

void LevelEndShader::Draw(engine::Image* dst, double progress, bool isVictory, double time) {
  if (dst == nullptr || !program()) return;
  const auto [w, h] = dst->Size();
  uniforms_ = {static_cast<float>(progress), static_cast<float>(w), static_cast<float>(h), isVictory ? 1.0f : 0.0f,
               static_cast<float>(time)};
  opts_.GeoM.Reset();
  opts_.GeoM.Translate(static_cast<double>(dst->Bounds().Min.X), static_cast<double>(dst->Bounds().Min.Y));
  opts_.RawUniforms = uniforms_.data();
  opts_.DwordCount = 5;
  dst->DrawRectShaderRaw(w, h, program().get(), &opts_);
  ++DrawCounters().effects;
}

}  // namespace lq::shapes
