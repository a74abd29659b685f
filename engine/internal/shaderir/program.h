// The compiled form of a shader: the GLSL sources that the driver builds, the
// uniform variables in declaration order (the engine's seven preserved ones
// first), and which of them the shader reads.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine::shaderir {

// The coordinate unit of a program's source positions.
enum class Unit : int { Texels = 0, Pixels = 1 };

enum class BasicType { Bool, Int, Float, Vec2, Vec3, Vec4, IVec2, IVec3, IVec4, Mat2, Mat3, Mat4 };

constexpr int64_t BasicDwordCount(BasicType t) {
  switch (t) {
    case BasicType::Bool:
    case BasicType::Int:
    case BasicType::Float: return 1;
    case BasicType::Vec2:
    case BasicType::IVec2: return 2;
    case BasicType::Vec3:
    case BasicType::IVec3: return 3;
    case BasicType::Vec4:
    case BasicType::IVec4:
    case BasicType::Mat2: return 4;
    case BasicType::Mat3: return 9;
    case BasicType::Mat4: return 16;
  }
  return 0;
}

struct Type {
  BasicType Main = BasicType::Float;
  int64_t Length = 0;  // above 0 for an array of Length elements

  // 32-bit words without padding: a vec3 takes 3, a mat3 9.
  constexpr int64_t DwordCount() const {
    const int64_t words = BasicDwordCount(Main);
    return Length > 0 ? Length * words : words;
  }
  // "vec4", or "[4]vec2" for an array.
  std::string String() const;

  friend bool operator==(const Type&, const Type&) = default;
};

struct Uniform {
  std::string Name;
  shaderir::Type Type;
  bool Used = false;
};

class Program {
 public:
  Program(std::string vertex_source, std::string fragment_source, std::vector<Uniform> uniforms, Unit unit);

  Unit unit() const { return unit_; }
  const std::string& VertexSource() const { return vertex_source_; }
  const std::string& FragmentSource() const { return fragment_source_; }
  const std::vector<Uniform>& Uniforms() const { return uniforms_; }

  // Total words of all uniforms, preserved ones included.
  int64_t UniformDwordCount() const { return static_cast<int64_t>(word_used_.size()); }
  // One entry per uniform word: 1 when the variable owning it is read.
  std::span<const uint8_t> UniformWordUsage() const { return word_used_; }
  bool AllUniformsUsed() const { return all_used_; }

 private:
  std::string vertex_source_;
  std::string fragment_source_;
  std::vector<Uniform> uniforms_;
  Unit unit_;
  std::vector<uint8_t> word_used_;
  bool all_used_ = true;
};

}  // namespace engine::shaderir
