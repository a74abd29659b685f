// Shared set-up for the command-layer tests.
#pragma once

#include <bit>
#include <memory>
#include <vector>

#include "engine/internal/graphics/shader.h"
#include "engine/internal/graphics/vertex.h"
#include "engine/internal/graphicscommand/command_queue.h"
#include "engine/internal/graphicscommand/image.h"
#include "engine/internal/graphicscommand/shader.h"
#include "engine/internal/graphicsdriver/recording/recording.h"

namespace engine::graphicscommand::testing {

using recording::CallKind;

// A render thread that runs tasks in place and notes how each was handed over.
class RecordingThread final : public thread::Thread {
 public:
  void Call(thread::TaskRef task) override {
    handovers.push_back(true);
    task();
  }
  void CallAsync(thread::TaskRef task) override {
    handovers.push_back(false);
    task();
  }
  std::vector<bool> handovers;  // true for a waiting hand-over
};

inline std::unique_ptr<Shader> NewTestShader(std::string_view source) {
  auto ir = graphics::CompileShader(source);
  if (!ir) std::abort();
  return Shader::NewShaderForPrecompile(*ir, "", false);
}

// A textured quad from (x, y) with the given size.
inline std::vector<float> Quad(float x, float y, float w, float h) {
  std::vector<float> v(48);
  graphics::QuadVerticesFromDstAndSrc(v, x, y, x + w, y + h, 0, 0, w, h, 1, 1, 1, 1);
  return v;
}

inline float F(uint32_t bits) { return std::bit_cast<float>(bits); }

}  // namespace engine::graphicscommand::testing
