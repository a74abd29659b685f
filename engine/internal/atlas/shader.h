// The shader object of the atlas and the layers above. The command-layer
// shader behind it is made on first use, or ahead of time by Precompile, and
// released by the frame rule.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "base/error.h"
#include "engine/internal/shaderir/program.h"

namespace engine::graphicscommand {
class Shader;
}

namespace engine::atlas {

class Shader : public std::enable_shared_from_this<Shader> {
 public:
  Shader(std::shared_ptr<const shaderir::Program> ir, std::string name);
  // Queues the disposal of the command-layer shader, if there is one.
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  // (ready, compile error); never waits.
  std::pair<bool, base::Status> Precompile();
  // Releases the command-layer shader; the shader stays usable.
  void Deallocate();

  shaderir::Unit unit() const { return unit_; }
  const std::string& name() const { return name_; }
  bool hasInternalShader() const { return shader_ != nullptr; }

 private:
  friend struct Internal;
  graphicscommand::Shader* ensureShader();
  graphicscommand::Shader* ensureShaderForPrecompile(bool precompile);
  void deallocate();

  std::shared_ptr<const shaderir::Program> ir_;
  std::unique_ptr<graphicscommand::Shader> shader_;
  shaderir::Unit unit_;
  std::string name_;
};

std::shared_ptr<Shader> NewShader(std::shared_ptr<const shaderir::Program> ir, std::string name);

// The built-in shaders: nearest and linear filtering of source 0 (colour
// scaled by the vertex colour), and clear (transparent black).
Shader* NearestFilterShader();
Shader* LinearFilterShader();
Shader* ClearShader();

// Whether the built-in shaders' pipelines are ready; asked before each frame.
bool StartupShadersReady();

}  // namespace engine::atlas
