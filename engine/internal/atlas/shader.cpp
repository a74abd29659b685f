#include "engine/internal/atlas/shader.h"

#include <fmt/format.h>

#include "base/fatal.h"
#include "engine/internal/atlas/state.h"
#include "engine/internal/builtinshader/shader.h"
#include "engine/internal/graphics/shader.h"
#include "engine/internal/graphicscommand/shader.h"

namespace engine::atlas {
namespace {

namespace gc = graphicscommand;

constexpr std::string_view kClearSource =
    "//esl:unit pixels\nvec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) { return vec4(0.0); }\n";

// Kept for the life of the process.
const std::shared_ptr<Shader>* BuiltinShader(std::string_view name, std::string source) {
  auto ir = graphics::CompileShader(source);
  if (!ir) base::Fatal(fmt::format("atlas: compiling the {} shader failed: {}", name, ir.error()));
  return new std::shared_ptr<Shader>(NewShader(*ir, std::string(name)));
}

}  // namespace

Shader::Shader(std::shared_ptr<const shaderir::Program> ir, std::string name)
    : ir_(std::move(ir)), unit_(ir_->unit()), name_(std::move(name)) {}

Shader::~Shader() {
  if (!shader_) return;
  // Only queue: this may run anywhere, with or without the atlas lock held.
  appendDeferred([s = std::move(shader_)]() mutable { gc::Shader::Dispose(std::move(s)); });
}

std::shared_ptr<Shader> NewShader(std::shared_ptr<const shaderir::Program> ir, std::string name) {
  return std::make_shared<Shader>(std::move(ir), std::move(name));
}

gc::Shader* Shader::ensureShaderForPrecompile(bool precompile) {
  if (shader_) return shader_.get();
  shader_ = gc::Shader::NewShaderForPrecompile(ir_, name_, precompile);
  return shader_.get();
}

gc::Shader* Shader::ensureShader() { return ensureShaderForPrecompile(false); }

std::pair<bool, base::Status> Shader::Precompile() {
  std::lock_guard lock(state().backendsLock);
  return ensureShaderForPrecompile(true)->Precompile();
}

void Shader::Deallocate() {
  State& s = state();
  std::lock_guard lock(s.backendsLock);
  if (!s.inFrame) {
    appendDeferred([self = shared_from_this()] { self->deallocate(); });
    return;
  }
  deallocate();
}

void Shader::deallocate() {
  if (!shader_) return;
  gc::Shader::Dispose(std::move(shader_));
}

Shader* NearestFilterShader() {
  static const std::shared_ptr<Shader>* s = BuiltinShader(
      "nearest", builtinshader::ShaderSource(builtinshader::Filter::Nearest, builtinshader::Address::Unsafe, false));
  return s->get();
}

Shader* LinearFilterShader() {
  static const std::shared_ptr<Shader>* s = BuiltinShader(
      "linear", builtinshader::ShaderSource(builtinshader::Filter::Linear, builtinshader::Address::Unsafe, false));
  return s->get();
}

Shader* ClearShader() {
  static const std::shared_ptr<Shader>* s = BuiltinShader("clear", std::string(kClearSource));
  return s->get();
}

// The built-in shaders are compiled when first used, not in the background
// at start-up, so frames never wait for them.
bool StartupShadersReady() { return true; }

}  // namespace engine::atlas
