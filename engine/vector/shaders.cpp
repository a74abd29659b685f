// The six fill shaders. Each channel of a stencil image holds two 4-bit
// counters for one sample: the high nibble counts front-facing triangles, the
// low nibble back-facing ones; the winding is their difference.
#include <memory>
#include <mutex>
#include <string_view>

#include "engine/vector/fill_state.h"

namespace engine::vector {
namespace {

constexpr std::string_view kStencilSource = R"(//esl:unit pixels
vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color, vec4 custom) {
  float v = 1.0 / 255.0;
  if (gl_FrontFacing) {
    v *= 16.0;
  }
  return v * color;
}
)";

// Loop-Blinn: strictly inside the curve where u * u < v; the facings are
// swapped against the stencil pass.
constexpr std::string_view kBezierSource = R"(//esl:unit pixels
vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color, vec4 custom) {
  vec2 uv = custom.xy;
  float v = clamp(-sign(uv.x * uv.x - uv.y), 0.0, 1.0) * 1.0 / 255.0;
  if (!gl_FrontFacing) {
    v *= 16.0;
  }
  return v * color;
}
)";

constexpr std::string_view kNonZeroSource = R"(//esl:unit pixels
float roundHalfUp(float x) {
  return floor(x + 0.5);
}

vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) {
  vec4 c = imageSrc0UnsafeAt(srcPos);
  int r = int(roundHalfUp(c.r * 255.0));
  int w = abs((r >> 4) - (r & 0x0F));
  float v = min(float(w), 1.0);
  return v * color;
}
)";

constexpr std::string_view kEvenOddSource = R"(//esl:unit pixels
float roundHalfUp(float x) {
  return floor(x + 0.5);
}

vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) {
  vec4 c = imageSrc0UnsafeAt(srcPos);
  int r = int(roundHalfUp(c.r * 255.0));
  int w = abs((r >> 4) - (r & 0x0F));
  float v = float(w % 2);
  return v * color;
}
)";

// The second half of a region is reached through the vertex offset, not a
// second source, so that cover draws stay mergeable.
constexpr std::string_view kNonZeroAASource = R"(//esl:unit pixels
vec4 roundHalfUp(vec4 x) {
  return floor(x + 0.5);
}

vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color, vec4 custom) {
  vec4 c0 = imageSrc0UnsafeAt(srcPos);
  vec4 c1 = imageSrc0UnsafeAt(srcPos + custom.xy);
  ivec4 ci0 = ivec4(roundHalfUp(c0 * 255.0));
  ivec4 ci1 = ivec4(roundHalfUp(c1 * 255.0));
  ivec4 w0 = abs((ci0 >> 4) - (ci0 & 0x0F));
  ivec4 w1 = abs((ci1 >> 4) - (ci1 & 0x0F));
  vec4 v0 = min(vec4(w0), 1.0);
  vec4 v1 = min(vec4(w1), 1.0);
  return (dot(v0, vec4(1.0 / 8.0)) + dot(v1, vec4(1.0 / 8.0))) * color;
}
)";

constexpr std::string_view kEvenOddAASource = R"(//esl:unit pixels
vec4 roundHalfUp(vec4 x) {
  return floor(x + 0.5);
}

vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color, vec4 custom) {
  vec4 c0 = imageSrc0UnsafeAt(srcPos);
  vec4 c1 = imageSrc0UnsafeAt(srcPos + custom.xy);
  ivec4 ci0 = ivec4(roundHalfUp(c0 * 255.0));
  ivec4 ci1 = ivec4(roundHalfUp(c1 * 255.0));
  ivec4 w0 = abs((ci0 >> 4) - (ci0 & 0x0F));
  ivec4 w1 = abs((ci1 >> 4) - (ci1 & 0x0F));
  vec4 v0 = vec4(w0 % 2);
  vec4 v1 = vec4(w1 % 2);
  return (dot(v0, vec4(1.0 / 8.0)) + dot(v1, vec4(1.0 / 8.0))) * color;
}
)";

struct shaderCache {
  std::mutex stencilShadersM;
  std::unique_ptr<Shader> stencil, bezier, nonZero, nonZeroAA, evenOdd, evenOddAA;
};

shaderCache& shaders() {
  static shaderCache* cache = new shaderCache;  // lives as long as the process
  return *cache;
}

// Compiles on first request and caches only a success, so a later call
// tries again.
base::Result<Shader*> ensure(std::unique_ptr<Shader>& slot, std::string_view source) {
  std::lock_guard lock(shaders().stencilShadersM);
  if (slot == nullptr) {
    auto compiled = newShader(std::string(source), "");
    if (!compiled) return std::unexpected(compiled.error());
    slot = std::move(*compiled);
  }
  return slot.get();
}

}  // namespace

base::Result<Shader*> ensureStencilBufferShaders() { return ensure(shaders().stencil, kStencilSource); }
base::Result<Shader*> ensureStencilBufferBezierShader() { return ensure(shaders().bezier, kBezierSource); }
base::Result<Shader*> ensureStencilBufferNonZeroShader(bool antialias) {
  return antialias ? ensure(shaders().nonZeroAA, kNonZeroAASource) : ensure(shaders().nonZero, kNonZeroSource);
}
base::Result<Shader*> ensureStencilBufferEvenOddShader(bool antialias) {
  return antialias ? ensure(shaders().evenOddAA, kEvenOddAASource) : ensure(shaders().evenOdd, kEvenOddSource);
}

base::Result<std::vector<Shader*>> PrepareShaders() {
  std::vector<Shader*> out;
  for (auto get :
       {+[] { return ensureStencilBufferShaders(); }, +[] { return ensureStencilBufferBezierShader(); },
        +[] { return ensureStencilBufferNonZeroShader(false); }, +[] { return ensureStencilBufferNonZeroShader(true); },
        +[] { return ensureStencilBufferEvenOddShader(false); },
        +[] { return ensureStencilBufferEvenOddShader(true); }}) {
    auto shader = get();
    if (!shader) return std::unexpected(shader.error());
    out.push_back(*shader);
  }
  return out;
}

}  // namespace engine::vector
