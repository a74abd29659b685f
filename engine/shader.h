// Shaders written in the engine's shading language (GLSL with the engine's
// preamble): a fragment function plus uniform declarations, compiled once
// and drawn with by the shader draws of Image.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "base/error.h"
#include "engine/internal/shaderir/program.h"
#include "engine/internal/ui/shader.h"

namespace engine {

enum Filter : int { FilterNearest = 0, FilterLinear = 1, FilterPixelated = 2 };
enum Address : int { AddressUnsafe = 0, AddressClampToZero = 1, AddressRepeat = 2 };

class Shader {
 public:
  Shader(std::unique_ptr<ui::Shader> shader, shaderir::Unit unit) : shader_(std::move(shader)), unit_(unit) {}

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
