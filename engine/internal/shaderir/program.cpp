#include "engine/internal/shaderir/program.h"

#include <utility>

#include <fmt/format.h>

namespace engine::shaderir {
namespace {

struct BasicInfo {
  const char* name;
  int64_t words;
};

BasicInfo Info(BasicType t) {
  switch (t) {
    case BasicType::Bool: return {"bool", 1};
    case BasicType::Int: return {"int", 1};
    case BasicType::Float: return {"float", 1};
    case BasicType::Vec2: return {"vec2", 2};
    case BasicType::Vec3: return {"vec3", 3};
    case BasicType::Vec4: return {"vec4", 4};
    case BasicType::IVec2: return {"ivec2", 2};
    case BasicType::IVec3: return {"ivec3", 3};
    case BasicType::IVec4: return {"ivec4", 4};
    case BasicType::Mat2: return {"mat2", 4};
    case BasicType::Mat3: return {"mat3", 9};
    case BasicType::Mat4: return {"mat4", 16};
  }
  return {"?", 0};
}

}  // namespace

int64_t Type::DwordCount() const {
  int64_t words = Info(Main).words;
  return Length > 0 ? Length * words : words;
}

std::string Type::String() const {
  if (Length > 0) return fmt::format("[{}]{}", Length, Info(Main).name);
  return Info(Main).name;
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
