#include "engine/internal/graphicsdriver/opengl/graphics.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <filesystem>

#include "base/fatal.h"
#include "engine/internal/graphicsdriver/opengl/gl/default_context.h"
#include "engine/internal/graphicsdriver/opengl/image.h"
#include "engine/internal/graphicsdriver/opengl/shader.h"
#include "engine/internal/graphicsdriver/texture_size.h"
#include "engine/internal/shaderir/preserved_uniforms.h"

namespace engine::opengl {

constexpr size_t kProjectionMatrixUniform = shaderir::PreservedUniformProjectionMatrix;

base::Result<std::unique_ptr<Graphics>> NewGraphics() {
  if (auto st = setGLFWContextHints(); !st) return std::unexpected(st.error());
  return std::make_unique<Graphics>(std::make_unique<gl::DefaultContext>());
}

Graphics::Graphics(std::unique_ptr<gl::Context> ctx) : gl_(std::move(ctx)), context_(*gl_) {}

Graphics::~Graphics() = default;

void Graphics::SetGLFWWindow(GLFWwindow* window) { platform_ = newGLFWPlatform(window); }

base::Status Graphics::Initialize() {
  if (!platform_) return base::Fail("opengl: no window is bound to the driver");
  if (auto st = platform_->makeContextCurrent(); !st) return st;
  if (auto st = state_.reset(context_); !st) return st;
  if (const std::string dir = userCacheDir(); !dir.empty()) {
    // A fresh account may have no cache folder yet; without it every save
    // would fail.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    programCache_.InitProgramCache(*gl_, dir + "/" + kProgramCacheFileName);
  }
  return {};
}

base::Status Graphics::End(bool present) {
  programCache_.SaveProgramCacheIfNeeded();
  gl_->Flush();
  if (!present) return {};
  state_.forgetUniforms();
  if (auto st = platform_->setSwapInterval(vsync_ ? 1 : 0); !st) return st;
  if (auto st = platform_->swapBuffers(); !st) return st;
  pacer_.afterPresent(vsync_);
  return {};
}

void Graphics::checkSize(int64_t width, int64_t height) {
  if (width < 1) base::Fatal(fmt::format("opengl: width ({}) must be equal or more than {}", width, 1));
  if (height < 1) base::Fatal(fmt::format("opengl: height ({}) must be equal or more than {}", height, 1));
  const int64_t max = context_.maxTextureSize();
  if (width > max) base::Fatal(fmt::format("opengl: width ({}) must be less than or equal to {}", width, max));
  if (height > max) base::Fatal(fmt::format("opengl: height ({}) must be less than or equal to {}", height, max));
}

base::Result<std::unique_ptr<gd::Image>> Graphics::NewImage(int64_t width, int64_t height) {
  const gd::ImageID id = ++nextImageID_;
  const int64_t w = gd::InternalImageSize(width), h = gd::InternalImageSize(height);
  checkSize(w, h);
  const textureNative t = gl_->CreateTexture();
  if (t == 0) return base::Fail("opengl: creating texture failed");
  context_.bindTexture(t);
  gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gl_->PixelStorei(GL_UNPACK_ALIGNMENT, 4);
  gl_->TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<int32_t>(w), static_cast<int32_t>(h), GL_RGBA,
                  GL_UNSIGNED_BYTE, {});
  auto image = std::make_unique<Image>(id, this, t, width, height, false);
  if (!images_.emplace(id, image.get()).second) base::Fatal(fmt::format("opengl: image ID {} was already registered", id));
  return image;
}

base::Result<std::unique_ptr<gd::Image>> Graphics::NewScreenFramebufferImage(int64_t width, int64_t height) {
  checkSize(width, height);
  const gd::ImageID id = ++nextImageID_;
  auto image = std::make_unique<Image>(id, this, 0, width, height, true);
  if (!images_.emplace(id, image.get()).second) base::Fatal(fmt::format("opengl: image ID {} was already registered", id));
  return image;
}

base::Result<std::unique_ptr<gd::Shader>> Graphics::NewShader(const std::shared_ptr<const shaderir::Program>& program) {
  const gd::ShaderID id = ++nextShaderID_;
  auto shader = std::make_unique<Shader>(id, this, program);
  if (auto st = shader->compile(); !st) return std::unexpected(st.error());
  prepareProgram(*shader);
  if (!shaders_.emplace(id, shader.get()).second) {
    base::Fatal(fmt::format("opengl: shader ID {} was already registered", id));
  }
  return shader;
}

// What a program's first draw would look up or grow (its uniforms' names and
// locations, its samplers' locations, room for copies of its uniform words)
// is settled when the program is made: a draw with a program first used in
// the middle of play allocates nothing.
void Graphics::prepareProgram(const Shader& s) {
  const std::vector<shaderir::Uniform>& declared = s.ir().Uniforms();
  for (size_t i = 0; i < declared.size(); ++i) {
    context_.locations().GetUniformLocation(*gl_, s.p(), uniformVariableName(i));
  }
  for (const std::string& name : textureVariableNameCache_) context_.locations().GetUniformLocation(*gl_, s.p(), name);
  state_.prepareUniforms(declared);
  uniformVars_.reserve(declared.size());
}

void Graphics::removeShader(gd::ShaderID id) { shaders_.erase(id); }

base::Status Graphics::SetVertices(std::span<const float> vertices, std::span<const uint32_t> indices) {
  state_.setVertices(context_, vertices, indices);
  return {};
}

const std::string& Graphics::uniformVariableName(size_t i) {
  while (uniformVariableNameCache_.size() <= i) {
    uniformVariableNameCache_.push_back(fmt::format("U{}", uniformVariableNameCache_.size()));
  }
  return uniformVariableNameCache_[i];
}

base::Status Graphics::DrawTriangles(gd::ImageID dst, std::span<const gd::ImageID, gd::kGraphicsSourceImageCount> srcs,
                                     gd::ShaderID shader, std::span<const gd::DstRegion> dstRegions,
                                     int64_t indexOffset, gd::Blend blend, std::span<const uint32_t> uniforms) {
  if (shader == 0) return base::Fail("opengl: shader ID is invalid");
  auto dstIt = images_.find(dst);
  if (dstIt == images_.end()) return base::Failf("opengl: image ID {} is not registered", dst);
  Image& destination = *dstIt->second;
  auto shaderIt = shaders_.find(shader);
  if (shaderIt == shaders_.end()) return base::Failf("opengl: shader ID {} is not registered", shader);
  const Shader& s = *shaderIt->second;
  drawCalled_ = true;

  auto f = destination.ensureFramebuffer();
  if (!f) return std::unexpected(f.error());
  context_.setViewport(**f);
  context_.blend(blend);

  const std::vector<shaderir::Uniform>& declared = s.ir().Uniforms();
  uniformVars_.resize(declared.size());
  size_t offset = 0;
  for (size_t i = 0; i < declared.size(); ++i) {
    const size_t n = std::min(static_cast<size_t>(declared[i].Type.DwordCount()), uniforms.size() - offset);
    uniformVars_[i] = {&uniformVariableName(i), static_cast<int64_t>(i), uniforms.subspan(offset, n), true,
                       declared[i].Type};
    offset += n;
  }
  // GL's window rows run bottom-up: a screen draw mirrors the projection's
  // second row (in a copy) and its clip rectangles.
  if (destination.screen() && declared.size() > kProjectionMatrixUniform &&
      uniformVars_[kProjectionMatrixUniform].value.size() == screenProjection_.size()) {
    std::ranges::copy(uniformVars_[kProjectionMatrixUniform].value, screenProjection_.begin());
    for (size_t w : {1, 5, 9, 13}) screenProjection_[w] ^= 0x80000000u;
    uniformVars_[kProjectionMatrixUniform].value = screenProjection_;
  }

  std::array<textureSlot, 4> textures{};
  for (size_t i = 0; i < textures.size(); ++i) {
    if (srcs[i] == 0) continue;
    auto it = images_.find(srcs[i]);
    if (it == images_.end()) return base::Failf("opengl: image ID {} is not registered", srcs[i]);
    textures[i] = {true, it->second->texture()};
  }

  bool reuse = state_.isCurrentProgram(s.p());
  auto st = state_.useProgram(context_, s.p(), uniformVars_, textures, textureVariableNameCache_);
  for (uniformVariable& u : uniformVars_) u = {};
  if (!st) return st;

  for (const gd::DstRegion& r : dstRegions) {
    const int64_t y = destination.screen() ? destination.height() - r.Region.Max.Y : r.Region.Min.Y;
    gl_->Scissor(static_cast<int32_t>(r.Region.Min.X), static_cast<int32_t>(y), static_cast<int32_t>(r.Region.Dx()),
                 static_cast<int32_t>(r.Region.Dy()));
    gl_->DrawElements(GL_TRIANGLES, static_cast<int32_t>(r.IndexCount), GL_UNSIGNED_INT, 4 * indexOffset);
    draws_.fetch_add(1, std::memory_order_relaxed);
    if (reuse) programReuses_.fetch_add(1, std::memory_order_relaxed);
    reuse = true;  // the next region draws with the same program
    indexOffset += r.IndexCount;
  }
  return {};
}

}  // namespace engine::opengl
