// The GL context as the driver sees it: the GL table plus the bindings the
// driver believes are in place, so that repeated draws issue no redundant
// state changes. Valid only because one thread (the render thread) makes
// every GL call.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "base/error.h"
#include "engine/internal/graphicsdriver/graphics.h"
#include "engine/internal/graphicsdriver/opengl/gl/context.h"

namespace engine::opengl {

namespace gd = graphicsdriver;

using program = uint32_t;
using framebufferNative = uint32_t;
using textureNative = uint32_t;
using buffer = uint32_t;
using uniformLocation = int32_t;

inline constexpr framebufferNative kUnknownFramebuffer = 0xFFFFFFFF;

struct framebuffer {
  framebufferNative native = 0;
  int64_t viewportWidth = 0;
  int64_t viewportHeight = 0;
};

// Uniform locations per program and name, asked once (-1 included).
class locationCache {
 public:
  uniformLocation GetUniformLocation(gl::Context& ctx, program p, const std::string& name);
  void forget(program p) { uniformLocationCache_.erase(p); }

 private:
  std::unordered_map<program, std::unordered_map<std::string, uniformLocation>> uniformLocationCache_;
};

class context {
 public:
  explicit context(gl::Context& ctx) : ctx_(ctx) {}

  gl::Context& gl() { return ctx_; }
  locationCache& locations() { return locationCache_; }
  framebufferNative screenFramebuffer() const { return screenFramebuffer_; }

  // Rebuilds the GL state the driver relies on and forgets every cached
  // binding; loads the GL functions the first time.
  base::Status reset();

  void bindFramebuffer(framebufferNative f);
  void setViewport(const framebuffer& f);
  void deleteFramebuffer(framebufferNative f);
  void bindTexture(textureNative t);
  // Forgets the texture binding (another unit became active, or the
  // texture is gone).
  void forgetTexture() { lastTexture_ = 0; }
  void deleteTexture(textureNative t);
  void blend(gd::Blend blend);
  int64_t maxTextureSize();

  base::Result<framebuffer> newFramebuffer(textureNative texture, int64_t width, int64_t height);

  // Uploads one uniform; false when the program has no such uniform.
  bool uniforms(program p, const std::string& name, std::span<const uint32_t> words, const shaderir::Type& type);
  bool uniformInt(program p, const std::string& name, int32_t value);

 private:
  gl::Context& ctx_;
  locationCache locationCache_;
  framebufferNative screenFramebuffer_ = 0;
  framebufferNative lastFramebuffer_ = kUnknownFramebuffer;
  textureNative lastTexture_ = 0;
  int64_t lastViewportWidth_ = 0;
  int64_t lastViewportHeight_ = 0;
  gd::Blend lastBlend_{};
  int64_t maxTextureSize_ = 0;
  bool functionsLoaded_ = false;
};

uint32_t convertBlendFactor(gd::BlendFactor f);
uint32_t convertBlendOperation(gd::BlendOperation o);

}  // namespace engine::opengl
