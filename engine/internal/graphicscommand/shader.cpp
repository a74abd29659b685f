#include "engine/internal/graphicscommand/shader.h"

#include "engine/internal/graphicscommand/command.h"
#include "engine/internal/graphicscommand/command_queue.h"

namespace engine::graphicscommand {
namespace {

// Touched only on the game thread; counted apart from image identifiers.
int64_t nextShaderID = 1;

}  // namespace

Shader::Shader(std::shared_ptr<const shaderir::Program> ir, std::string name)
    : ir_(std::move(ir)), id_(nextShaderID++), name_(std::move(name)) {}

std::unique_ptr<Shader> Shader::NewShaderForPrecompile(std::shared_ptr<const shaderir::Program> ir,
                                                       std::string name, bool precompile) {
  std::unique_ptr<Shader> s(new Shader(std::move(ir), std::move(name)));
  if (precompile) {
    s->compilation_ = gd::NewShaderCompilation();
    s->compilation_->IncludeClear = s->name_ == "clear";
  }
  currentCommandQueue().Enqueue(new NewShaderCommand(s.get()));
  return s;
}

void Shader::Dispose(std::unique_ptr<Shader> shader) {
  currentCommandQueue().Enqueue(new DisposeShaderCommand(std::move(shader)));
}

std::pair<bool, base::Status> Shader::Precompile() const {
  if (!compilation_) return {true, {}};
  return compilation_->Poll();
}

}  // namespace engine::graphicscommand
