#include "engine/internal/graphicsdriver/opengl/context.h"

#include <epoxy/gl.h>

#include <cstring>

#include "base/fatal.h"

namespace engine::opengl {

uniformLocation locationCache::GetUniformLocation(gl::Context& ctx, program p, const std::string& name) {
  auto& names = uniformLocationCache_[p];
  if (auto it = names.find(name); it != names.end()) return it->second;
  const uniformLocation location = ctx.GetUniformLocation(p, name);
  names.emplace(name, location);
  return location;
}

base::Status context::reset() {
  if (!functionsLoaded_) {
    if (auto st = ctx_.LoadFunctions(); !st) return st;
    functionsLoaded_ = true;
  }
  locationCache_ = locationCache();
  lastTexture_ = 0;
  lastFramebuffer_ = kUnknownFramebuffer;
  lastViewportWidth_ = 0;
  lastViewportHeight_ = 0;
  lastBlend_ = {};
  ctx_.Enable(GL_BLEND);
  ctx_.Enable(GL_SCISSOR_TEST);
  blend(gd::kBlendSourceOver);
  screenFramebuffer_ = static_cast<framebufferNative>(ctx_.GetInteger(GL_FRAMEBUFFER_BINDING));
  return {};
}

void context::bindFramebuffer(framebufferNative f) {
  if (lastFramebuffer_ == f) return;
  ctx_.BindFramebuffer(GL_FRAMEBUFFER, f);
  lastFramebuffer_ = f;
}

void context::setViewport(const framebuffer& f) {
  bindFramebuffer(f.native);
  if (lastViewportWidth_ != f.viewportWidth || lastViewportHeight_ != f.viewportHeight) {
    ctx_.Viewport(0, 0, static_cast<int32_t>(f.viewportWidth), static_cast<int32_t>(f.viewportHeight));
  }
  // The window can be resized behind the driver's back: its viewport is set
  // again at every use.
  if (f.native == screenFramebuffer_) {
    lastViewportWidth_ = 0;
    lastViewportHeight_ = 0;
  } else {
    lastViewportWidth_ = f.viewportWidth;
    lastViewportHeight_ = f.viewportHeight;
  }
}

void context::deleteFramebuffer(framebufferNative f) {
  if (f == screenFramebuffer_) return;
  if (lastFramebuffer_ == f) {
    lastFramebuffer_ = kUnknownFramebuffer;
    lastViewportWidth_ = 0;
    lastViewportHeight_ = 0;
  }
  ctx_.DeleteFramebuffer(f);
}

void context::bindTexture(textureNative t) {
  if (lastTexture_ == t) return;
  ctx_.BindTexture(GL_TEXTURE_2D, t);
  lastTexture_ = t;
}

void context::deleteTexture(textureNative t) {
  if (lastTexture_ == t) lastTexture_ = 0;
  ctx_.DeleteTexture(t);
}

void context::blend(gd::Blend b) {
  if (lastBlend_ == b) return;
  lastBlend_ = b;
  ctx_.BlendFuncSeparate(convertBlendFactor(b.BlendFactorSourceRGB), convertBlendFactor(b.BlendFactorDestinationRGB),
                         convertBlendFactor(b.BlendFactorSourceAlpha),
                         convertBlendFactor(b.BlendFactorDestinationAlpha));
  ctx_.BlendEquationSeparate(convertBlendOperation(b.BlendOperationRGB), convertBlendOperation(b.BlendOperationAlpha));
}

int64_t context::maxTextureSize() {
  if (maxTextureSize_ == 0) maxTextureSize_ = ctx_.GetInteger(GL_MAX_TEXTURE_SIZE);
  return maxTextureSize_;
}

base::Result<framebuffer> context::newFramebuffer(textureNative texture, int64_t width, int64_t height) {
  const framebufferNative f = ctx_.CreateFramebuffer();
  if (f == 0) return base::Failf("opengl: creating framebuffer failed: the returned value is not positive but {}", f);
  bindFramebuffer(f);
  ctx_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  const uint32_t status = ctx_.CheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    if (status != 0) return base::Failf("opengl: creating framebuffer failed: {}", status);
    if (const uint32_t e = ctx_.GetError(); e != GL_NO_ERROR) {
      return base::Failf("opengl: creating framebuffer failed: (glGetError) {}", e);
    }
    return base::Fail("opengl: creating framebuffer failed: unknown error");
  }
  return framebuffer{f, width, height};
}

namespace {

std::span<const float> AsFloats(std::span<const uint32_t> words) {
  return {reinterpret_cast<const float*>(words.data()), words.size()};
}
std::span<const int32_t> AsInts(std::span<const uint32_t> words) {
  return {reinterpret_cast<const int32_t*>(words.data()), words.size()};
}

}  // namespace

bool context::uniforms(program p, const std::string& name, std::span<const uint32_t> words,
                       const shaderir::Type& type) {
  const uniformLocation location = locationCache_.GetUniformLocation(ctx_, p, name);
  if (location == -1) return false;
  using shaderir::BasicType;
  switch (type.Main) {
    case BasicType::Bool:
    case BasicType::Int: ctx_.Uniform1iv(location, AsInts(words)); break;
    case BasicType::Float: ctx_.Uniform1fv(location, AsFloats(words)); break;
    case BasicType::Vec2: ctx_.Uniform2fv(location, AsFloats(words)); break;
    case BasicType::Vec3: ctx_.Uniform3fv(location, AsFloats(words)); break;
    case BasicType::Vec4: ctx_.Uniform4fv(location, AsFloats(words)); break;
    case BasicType::IVec2: ctx_.Uniform2iv(location, AsInts(words)); break;
    case BasicType::IVec3: ctx_.Uniform3iv(location, AsInts(words)); break;
    case BasicType::IVec4: ctx_.Uniform4iv(location, AsInts(words)); break;
    case BasicType::Mat2: ctx_.UniformMatrix2fv(location, AsFloats(words)); break;
    case BasicType::Mat3: ctx_.UniformMatrix3fv(location, AsFloats(words)); break;
    case BasicType::Mat4: ctx_.UniformMatrix4fv(location, AsFloats(words)); break;
    default: base::Fatal(fmt::format("opengl: unexpected type: {}", type.String()));
  }
  return true;
}

bool context::uniformInt(program p, const std::string& name, int32_t value) {
  const uniformLocation location = locationCache_.GetUniformLocation(ctx_, p, name);
  if (location == -1) return false;
  ctx_.Uniform1i(location, value);
  return true;
}

uint32_t convertBlendFactor(gd::BlendFactor f) {
  switch (f) {
    case gd::BlendFactorZero: return GL_ZERO;
    case gd::BlendFactorOne: return GL_ONE;
    case gd::BlendFactorSourceColor: return GL_SRC_COLOR;
    case gd::BlendFactorOneMinusSourceColor: return GL_ONE_MINUS_SRC_COLOR;
    case gd::BlendFactorSourceAlpha: return GL_SRC_ALPHA;
    case gd::BlendFactorOneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    case gd::BlendFactorDestinationColor: return GL_DST_COLOR;
    case gd::BlendFactorOneMinusDestinationColor: return GL_ONE_MINUS_DST_COLOR;
    case gd::BlendFactorDestinationAlpha: return GL_DST_ALPHA;
    case gd::BlendFactorOneMinusDestinationAlpha: return GL_ONE_MINUS_DST_ALPHA;
    case gd::BlendFactorSourceAlphaSaturated: return GL_SRC_ALPHA_SATURATE;
  }
  base::Fatal(fmt::format("opengl: invalid blend factor {}", static_cast<int>(f)));
}

uint32_t convertBlendOperation(gd::BlendOperation o) {
  switch (o) {
    case gd::BlendOperationAdd: return GL_FUNC_ADD;
    case gd::BlendOperationSubtract: return GL_FUNC_SUBTRACT;
    case gd::BlendOperationReverseSubtract: return GL_FUNC_REVERSE_SUBTRACT;
    case gd::BlendOperationMin: return GL_MIN;
    case gd::BlendOperationMax: return GL_MAX;
  }
  base::Fatal(fmt::format("opengl: invalid blend operation {}", static_cast<int>(o)));
}

}  // namespace engine::opengl
