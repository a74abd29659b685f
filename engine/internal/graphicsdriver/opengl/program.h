// The program side of the GL state: the program in use, the uniform words
// last uploaded to it, the sampler units, and the one vertex array with its
// two growing buffers.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/error.h"
#include "engine/internal/graphicsdriver/opengl/context.h"
#include "engine/internal/shaderir/program.h"

namespace engine::opengl {

// One uniform of a draw: its GLSL name ("U" + index), its words and type.
struct uniformVariable {
  const std::string* name = nullptr;
  int64_t index = 0;
  std::span<const uint32_t> value;
  bool hasValue = false;
  shaderir::Type typ;
};

struct textureSlot {
  bool used = false;
  textureNative texture = 0;
};

struct arrayBufferLayoutPart {
  const char* name;
  int num;  // floats
};

// Destination position, source position, colour, custom values.
inline constexpr std::array<arrayBufferLayoutPart, 4> kArrayBufferLayout = {{
    {"A0", 2}, {"A1", 2}, {"A2", 4}, {"A3", 4}}};
inline constexpr int kVertexStrideBytes = 48;

class openGLState {
 public:
  base::Status reset(context& ctx);
  // Uploads a batch; vertices and indices must not be empty.
  void setVertices(context& ctx, std::span<const float> vertices, std::span<const uint32_t> indices);
  base::Status useProgram(context& ctx, program p, std::span<const uniformVariable> uniforms,
                          std::span<const textureSlot, 4> textures, std::span<const std::string> samplerNames);
  // Room for the copies of a program's uniform words.
  void prepareUniforms(std::span<const shaderir::Uniform> declared);
  // Forgets the uploaded uniforms and sampler units (every present).
  void forgetUniforms();
  // A deleted program's name may come back for a new program: it must not
  // count as the one in use.
  void forgetProgram(program p);
  // Whether p is the program in use, so a draw with it needs no switch.
  bool isCurrentProgram(program p) const { return p != 0 && lastProgram_ == p; }

 private:
  struct activatedTexture {
    textureNative texture = 0;
    int index = 0;
  };
  void forgetUniformsAndSamplers();

  uint32_t vertexArray_ = 0;
  buffer arrayBuffer_ = 0;
  int64_t arrayBufferSizeInBytes_ = 0;
  buffer elementArrayBuffer_ = 0;
  int64_t elementArrayBufferSizeInBytes_ = 0;
  program lastProgram_ = 0;
  // Copies of the words last uploaded per uniform index of the current
  // program; a copy, never the caller's words, which are gone once the draw
  // returns.
  std::vector<std::vector<uint32_t>> lastUniforms_;
  std::vector<uint8_t> lastUniformValid_;
  int lastActiveTexture_ = 0;
  std::array<int, 4> lastSamplerIndices_ = {-1, -1, -1, -1};
  std::array<activatedTexture, 4> activatedTextures_{};
};

}  // namespace engine::opengl
