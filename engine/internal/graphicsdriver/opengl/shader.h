// A driver shader: the linked GL program of one engine program, loaded from
// the program-binary cache when it holds one for the same sources.
#pragma once

#include <memory>

#include "engine/internal/graphicsdriver/graphics.h"
#include "engine/internal/graphicsdriver/opengl/context.h"
#include "engine/internal/shaderir/program.h"

namespace engine::opengl {

class Graphics;

class Shader final : public gd::Shader {
 public:
  Shader(gd::ShaderID id, Graphics* graphics, std::shared_ptr<const shaderir::Program> ir);

  void Dispose() override;
  gd::ShaderID ID() const override { return id_; }

  base::Status compile();
  const shaderir::Program& ir() const { return *ir_; }
  program p() const { return p_; }

 private:
  gd::ShaderID id_;
  Graphics* graphics_;
  std::shared_ptr<const shaderir::Program> ir_;
  program p_ = 0;
};

}  // namespace engine::opengl
