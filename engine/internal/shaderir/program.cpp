#include "engine/internal/shaderir/program.h"

#include <utility>

#include <fmt/format.h>

namespace engine::shaderir {
namespace {

const char* Name(BasicType t) {
  switch (t) {
    case BasicType::Bool: return "bool";
    case BasicType::Int: return "int";
    case BasicType::Float: return "float";
    case BasicType::Vec2: return "vec2";
    case BasicType::Vec3: return "vec3";
    case BasicType::Vec4: return "vec4";
    case BasicType::IVec2: return "ivec2";
    case BasicType::IVec3: return "ivec3";
    case BasicType::IVec4: return "ivec4";
    case BasicType::Mat2: return "mat2";
    case BasicType::Mat3: return "mat3";
    case BasicType::Mat4: return "mat4";
  }
  return "?";
}

}  // namespace

std::string Type::String() const {
  if (Length > 0) return fmt::format("[{}]{}", Length, Name(Main));
  return Name(Main);
}

Program::Program(std::string vertex_source, std::string fragment_source, std::vector<Uniform> uniforms, Unit unit)
    : vertex_source_(std::move(vertex_source)),
      fragment_source_(std::move(fragment_source)),
      uniforms_(std::move(uniforms)),
      unit_(unit) {
  for (const Uniform& u : uniforms_) {
    word_used_.insert(word_used_.end(), static_cast<size_t>(u.Type.DwordCount()), u.Used ? 1 : 0);
    all_used_ = all_used_ && u.Used;
  }
}

}  // namespace engine::shaderir
