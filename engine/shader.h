// Shaders written in the engine's shading language (GLSL with the engine's
// preamble): a fragment function plus uniform declarations, compiled once
// and drawn with by the shader draws of Image.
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

namespace engine {

namespace shaderir {
enum class Unit : int;
}
namespace ui {
class Shader;
}

// A uniform value as a draw names it. The packing follows the value's kind,
// not the uniform's declared type: only the word count must agree. A
// default-constructed value holds nothing, which packing refuses; text is
// never a uniform value and is refused too.
using UniformValue = std::variant<std::monostate, bool, int32_t, int64_t, uint32_t, uint64_t, float, double,
                                  std::vector<bool>, std::vector<int32_t>, std::vector<int64_t>,
                                  std::vector<uint32_t>, std::vector<float>, std::vector<double>, std::string>;
// A shader draw's uniforms by name.
using UniformMap = std::map<std::string, UniformValue, std::less<>>;

enum Filter : int { FilterNearest = 0, FilterLinear = 1, FilterPixelated = 2 };
enum Address : int { AddressUnsafe = 0, AddressClampToZero = 1, AddressRepeat = 2 };

class Shader {
 public:
  Shader(std::unique_ptr<ui::Shader> shader, shaderir::Unit unit);
  ~Shader();

  // Starts or polls the compilation of the GPU program; (ready, error).
  std::pair<bool, base::Status> Precompile();
  // Releases the GPU program for good; the shader cannot be drawn with again.
  void Dispose();
  // Releases the GPU program; the next draw builds it again.
  void Deallocate();
  int64_t UniformDwordCount();

  shaderir::Unit unit() const { return unit_; }
  bool isDisposed() const { return shader_ == nullptr; }
  ui::Shader* uiShader() const { return shader_.get(); }

 private:
  std::unique_ptr<ui::Shader> shader_;
  shaderir::Unit unit_;
};

// Compiles a shader source; a compile error comes back unchanged.
base::Result<std::unique_ptr<Shader>> NewShader(std::string_view source);
base::Result<std::unique_ptr<Shader>> newShader(std::string_view source, std::string name);

// The built-in shader of plain image and triangle draws, made on first use
// and kept for the process.
Shader* builtinShader(Filter filter, Address address, bool useColorM);

}  // namespace engine
