// The engine-level shader behind every public shader: the atlas shader that
// reaches the GPU, and the names and types of the program's own uniforms,
// from which a draw's uniform words are packed.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/error.h"
#include "engine/internal/atlas/shader.h"
#include "engine/internal/shaderir/program.h"

namespace engine::ui {

// The public engine's uniform values, spelled out again because the public
// header cannot be included here; the public side asserts that both name
// one type. The packing follows the value's kind, not the uniform's
// declared type: only the word count must agree. A default-constructed value
// holds nothing, which packing refuses; text is never a uniform value and is
// refused too.
using UniformValue = std::variant<std::monostate, bool, int32_t, int64_t, uint32_t, uint64_t, float, double,
                                  std::vector<bool>, std::vector<int32_t>, std::vector<int64_t>,
                                  std::vector<uint32_t>, std::vector<float>, std::vector<double>, std::string>;
using UniformMap = std::map<std::string, UniformValue, std::less<>>;

class Shader {
 public:
  // The uniforms are the program's own, after the engine's preserved ones.
  Shader(std::shared_ptr<atlas::Shader> shader, std::vector<std::string> uniformNames,
         std::vector<shaderir::Type> uniformTypes);
  // Wraps a built-in atlas shader without uniforms that lives for the
  // process.
  static std::unique_ptr<Shader> Wrap(atlas::Shader* shader);
  // The engine-level shader of a compiled program.
  static std::unique_ptr<Shader> FromProgram(std::shared_ptr<atlas::Shader> shader,
                                             const shaderir::Program& program);

  atlas::Shader* atlasShader() const { return shader_.get(); }
  int64_t UniformDwordCount();
  // Appends the shader's words to dst, packed from the named values;
  // uniforms without a value stay zero.
  void AppendUniforms(std::vector<uint32_t>& dst, const UniformMap* uniforms);
  // Appends n words copied from the caller.
  static void AppendUniformsRaw(std::vector<uint32_t>& dst, const uint32_t* words, int64_t n);
  std::pair<bool, base::Status> Precompile() { return shader_->Precompile(); }
  void Deallocate() { shader_->Deallocate(); }

 private:
  std::shared_ptr<atlas::Shader> shader_;
  std::vector<std::string> uniformNames_;
  std::vector<shaderir::Type> uniformTypes_;
  int64_t uniformDwordCount_ = 0;
};

}  // namespace engine::ui
