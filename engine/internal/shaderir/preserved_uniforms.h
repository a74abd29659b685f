// The uniforms that the engine fills on every draw. Every program declares
// them first, in this order, before its own; the command layer writes their
// words, the driver mirrors the projection for the window, and the shader
// helpers read them. All of them find a word here, never by a number.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/internal/shaderir/program.h"

namespace engine::shaderir {

enum PreservedUniform : int {
  PreservedUniformDstTextureSize,    // vec2
  PreservedUniformSrcTextureSizes,   // vec2 per source
  PreservedUniformDstRegionOrigin,   // vec2
  PreservedUniformDstRegionSize,     // vec2
  PreservedUniformSrcRegionOrigins,  // vec2 per source
  PreservedUniformSrcRegionSizes,    // vec2 per source
  PreservedUniformProjectionMatrix,  // mat4, column-major
};

struct PreservedUniformInfo {
  const char* Name;
  shaderir::Type Type;
};

inline constexpr int kPreservedUniformCount = 7;

inline constexpr std::array<PreservedUniformInfo, kPreservedUniformCount> kPreservedUniforms = {{
    {"__imageDstTextureSize", {BasicType::Vec2, 0}},
    {"__imageSrcTextureSizes", {BasicType::Vec2, 4}},
    {"__imageDstRegionOrigin", {BasicType::Vec2, 0}},
    {"__imageDstRegionSize", {BasicType::Vec2, 0}},
    {"__imageSrcRegionOrigins", {BasicType::Vec2, 4}},
    {"__imageSrcRegionSizes", {BasicType::Vec2, 4}},
    {"__projectionMatrix", {BasicType::Mat4, 0}},
}};

// The first word of a preserved uniform in a draw's uniform words; the
// per-source arrays hold source i's two words at 2·i after it.
constexpr size_t PreservedWord(int uniform) {
  size_t offset = 0;
  for (int i = 0; i < uniform; ++i) {
    offset += static_cast<size_t>(kPreservedUniforms[static_cast<size_t>(i)].Type.DwordCount());
  }
  return offset;
}

// The words of all preserved uniforms; a program's own words follow them.
inline constexpr int64_t kPreservedUniformDwordCount = static_cast<int64_t>(PreservedWord(kPreservedUniformCount));

}  // namespace engine::shaderir
