#include "engine/shader.h"

#include <array>
#include <atomic>
#include <mutex>

#include <fmt/format.h>

#include "base/fatal.h"
#include "engine/internal/atlas/shader.h"
#include "engine/internal/builtinshader/shader.h"
#include "engine/internal/graphics/shader.h"
#include "engine/internal/shaderir/program.h"
#include "engine/internal/ui/shader.h"

namespace engine {

// The engine packs the public map as it is.
static_assert(std::is_same_v<UniformMap, ui::UniformMap>);

Shader::Shader(std::unique_ptr<ui::Shader> shader, shaderir::Unit unit) : shader_(std::move(shader)), unit_(unit) {}

Shader::~Shader() = default;

base::Result<std::unique_ptr<Shader>> NewShader(std::string_view source) { return newShader(source, ""); }

base::Result<std::unique_ptr<Shader>> newShader(std::string_view source, std::string name) {
  auto program = graphics::CompileShader(source);
  if (!program) return std::unexpected(program.error());
  auto atlasShader = atlas::NewShader(*program, std::move(name));
  return std::make_unique<Shader>(ui::Shader::FromProgram(std::move(atlasShader), **program), (*program)->unit());
}

std::pair<bool, base::Status> Shader::Precompile() {
  if (shader_ == nullptr) return {false, base::Fail("engine: shader is disposed")};
  return shader_->Precompile();
}

void Shader::Dispose() {
  if (shader_ == nullptr) return;
  shader_->Deallocate();
  shader_.reset();
}

void Shader::Deallocate() {
  if (shader_ != nullptr) shader_->Deallocate();
}

int64_t Shader::UniformDwordCount() { return shader_->UniformDwordCount(); }

namespace {

constexpr size_t kBuiltinCount = 3 * 3 * 2;
// One slot per built-in shader, filled once under builtinMu. The shaders
// live for the process and stay reachable from here.
std::array<std::atomic<Shader*>, kBuiltinCount> builtinShaders{};
std::mutex builtinMu;

size_t BuiltinIndex(Filter filter, Address address, bool useColorM) {
  if (filter < 0 || filter > 2 || address < 0 || address > 2) {
    base::Fatal(fmt::format("engine: built-in shader index out of range: filter {}, address {}",
                            static_cast<int>(filter), static_cast<int>(address)));
  }
  return static_cast<size_t>((filter * 3 + address) * 2 + (useColorM ? 1 : 0));
}

Shader* MakeBuiltin(Filter filter, Address address, bool useColorM) {
  if (address == AddressUnsafe && !useColorM && (filter == FilterNearest || filter == FilterLinear)) {
    atlas::Shader* prebuilt = filter == FilterNearest ? atlas::NearestFilterShader() : atlas::LinearFilterShader();
    return new Shader(ui::Shader::Wrap(prebuilt), shaderir::Unit::Texels);
  }
  static constexpr const char* kFilterNames[] = {"nearest", "linear", "pixelated"};
  static constexpr const char* kAddressNames[] = {"", "-clamptozero", "-repeat"};
  std::string name = std::string(kFilterNames[filter]) + kAddressNames[address] + (useColorM ? "-colorm" : "");
  const std::string source = builtinshader::ShaderSource(static_cast<builtinshader::Filter>(filter),
                                                         static_cast<builtinshader::Address>(address), useColorM);
  auto shader = newShader(source, std::move(name));
  if (!shader) base::Fatal(fmt::format("engine: NewShader for a built-in shader failed: {}", shader.error()));
  return shader->release();
}

}  // namespace

Shader* builtinShader(Filter filter, Address address, bool useColorM) {
  std::atomic<Shader*>& slot = builtinShaders[BuiltinIndex(filter, address, useColorM)];
  if (Shader* made = slot.load(std::memory_order_acquire); made != nullptr) return made;
  std::lock_guard lock(builtinMu);
  if (Shader* made = slot.load(std::memory_order_relaxed); made != nullptr) return made;
  Shader* made = MakeBuiltin(filter, address, useColorM);
  slot.store(made, std::memory_order_release);
  return made;
}

}  // namespace engine
