// The command-layer shader: one driver shader as the game thread sees it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "base/error.h"
#include "engine/internal/graphicsdriver/graphics.h"
#include "engine/internal/shaderir/program.h"

namespace engine::graphicscommand {

namespace gd = graphicsdriver;

class Shader {
 public:
  // With precompile set, the shader carries a compilation handle that tells
  // when the driver's pipeline is built.
  static std::unique_ptr<Shader> NewShaderForPrecompile(std::shared_ptr<const shaderir::Program> ir,
                                                         std::string name, bool precompile);
  // Records the disposal, which takes the shader.
  static void Dispose(std::unique_ptr<Shader> shader);

  // (done, compile error) without waiting; done at once without a handle.
  std::pair<bool, base::Status> Precompile() const;

  int64_t id() const { return id_; }
  const std::string& name() const { return name_; }
  const std::shared_ptr<const shaderir::Program>& ir() const { return ir_; }
  const std::shared_ptr<gd::ShaderCompilation>& compilation() const { return compilation_; }

  // The driver shader, filled on the render thread by the new-shader command.
  gd::Shader* driverShader() const { return shader_.get(); }
  void setDriverShader(std::unique_ptr<gd::Shader> s) { shader_ = std::move(s); }

 private:
  Shader(std::shared_ptr<const shaderir::Program> ir, std::string name);

  std::unique_ptr<gd::Shader> shader_;
  std::shared_ptr<const shaderir::Program> ir_;
  int64_t id_;
  std::string name_;
  std::shared_ptr<gd::ShaderCompilation> compilation_;
};

}  // namespace engine::graphicscommand
