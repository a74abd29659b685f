// The full-screen sweep at the end of a level, in the victory or defeat
// colours. The program is compiled once and shared by every sweep object.
#pragma once

#include <memory>

#include "base/error.h"
#include "internal/render/shapes/rect_effect.h"

namespace lq::shapes {

class LevelEndShader {
 public:
  // Progress 0 to 1 over the destination's whole bounds.
  void Draw(engine::Image* dst, double progress, bool isVictory, double time);

 private:
  friend base::Result<std::unique_ptr<LevelEndShader>> NewLevelEndShader();
  std::array<float, 5> uniforms_{};  // Progress, ScreenWidth, ScreenHeight, IsVictory, Time
  engine::DrawRectShaderRawOptions opts_;
};

// Compiles the shared program unless it already is.
base::Status InitLevelEndShader();
base::Result<std::unique_ptr<LevelEndShader>> NewLevelEndShader();
engine::Shader* LevelEndProgram();
void ClearLevelEndProgram();

}  // namespace lq::shapes
