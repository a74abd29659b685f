// The OpenGL driver: draws the engine's batched triangle commands with a GL
// 3.3 core context, into textures through framebuffer objects and into the
// window through its default framebuffer. From Initialize on every call
// comes from the render thread, which has the window's context current.
#pragma once


#include <array>
#include <atomic>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/internal/graphicsdriver/graphics.h"
#include "engine/internal/graphicsdriver/opengl/context.h"
#include "engine/internal/graphicsdriver/opengl/gl/context.h"
#include "engine/internal/graphicsdriver/opengl/graphics_platform.h"
#include "engine/internal/graphicsdriver/opengl/present_pacer.h"
#include "engine/internal/graphicsdriver/opengl/program.h"
#include "engine/internal/graphicsdriver/opengl/program_cache.h"

struct GLFWwindow;

namespace engine::opengl {

class Image;
class Shader;

class Graphics final : public gd::Graphics, public gd::Resetter, public gd::GPUTimer, public gd::DrawCallReporter {
 public:
  explicit Graphics(std::unique_ptr<gl::Context> ctx);
  ~Graphics() override;

  // Binds the driver to the window whose context it draws with; before
  // Initialize.
  void SetGLFWWindow(GLFWwindow* window);
  void setPlatform(std::unique_ptr<graphicsPlatform> platform) { platform_ = std::move(platform); }

  base::Status Begin() override { return {}; }
  gd::ColorSpace GetColorSpace() override { return colorSpace_; }
  base::Status DrawTriangles(gd::ImageID dst, std::span<const gd::ImageID, gd::kGraphicsSourceImageCount> srcs,
                             gd::ShaderID shader, std::span<const gd::DstRegion> dstRegions, int64_t indexOffset,
                             gd::Blend blend, std::span<const uint32_t> uniforms) override;
  base::Status End(bool present) override;
  base::Status Initialize() override;
  int64_t MaxImageSize() override { return context_.maxTextureSize(); }
  bool NeedsClearingScreen() override { return true; }
  base::Result<std::unique_ptr<gd::Image>> NewImage(int64_t width, int64_t height) override;
  base::Result<std::unique_ptr<gd::Image>> NewScreenFramebufferImage(int64_t width, int64_t height) override;
  base::Result<std::unique_ptr<gd::Shader>> NewShader(
      const std::shared_ptr<const shaderir::Program>& program) override;
  void SetTransparent(bool) override {}
  base::Status SetVertices(std::span<const float> vertices, std::span<const uint32_t> indices) override;
  void SetVsyncEnabled(bool enabled) override { vsync_ = enabled; }

  base::Status Reset() override { return state_.reset(context_); }
  double GPUFrameTime() override { return 0; }
  // Every glDrawElements so far, and those that found their program bound.
  // Written on the render thread, read from the game thread.
  Stats DrawCallStats() override {
    return {draws_.load(std::memory_order_relaxed), programReuses_.load(std::memory_order_relaxed)};
  }

  // For tests.
  const ProgramCache& programCache() const { return programCache_; }
  void setPresentPacer(presentPacer pacer) { pacer_ = std::move(pacer); }

 private:
  friend class Image;
  friend class Shader;

  void checkSize(int64_t width, int64_t height);
  void removeImage(gd::ImageID id) { images_.erase(id); }
  void removeShader(gd::ShaderID id);
  const std::string& uniformVariableName(size_t i);
  void prepareProgram(const Shader& s);

  std::unique_ptr<gl::Context> gl_;
  openGLState state_;
  context context_;
  bool vsync_ = true;
  gd::ColorSpace colorSpace_ = 1;
  gd::ImageID nextImageID_ = 0;
  std::unordered_map<gd::ImageID, Image*> images_;
  std::atomic<uint64_t> draws_{0};
  std::atomic<uint64_t> programReuses_{0};
  gd::ShaderID nextShaderID_ = 0;
  std::unordered_map<gd::ShaderID, Shader*> shaders_;
  bool drawCalled_ = false;
  std::deque<std::string> uniformVariableNameCache_;  // stable addresses
  std::array<std::string, 4> textureVariableNameCache_ = {"T0", "T1", "T2", "T3"};
  std::vector<uniformVariable> uniformVars_;
  // The projection of a screen draw, mirrored vertically; the caller's words
  // stay as they are.
  std::array<uint32_t, 16> screenProjection_{};
  std::unique_ptr<graphicsPlatform> platform_;
  ProgramCache programCache_;
  presentPacer pacer_;
};

// Creates the driver over the real GL and sets the window hints for its
// context; main thread, before the window is created.
base::Result<std::unique_ptr<Graphics>> NewGraphics();

}  // namespace engine::opengl
