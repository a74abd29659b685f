// The six fill shaders. Each channel of a stencil image holds two 4-bit
// counters for one sample: the high nibble counts front-facing triangles, the
// low nibble back-facing ones; the winding is their difference.
#include <fmt/format.h>

#include <memory>
#include <mutex>
#include <string>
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

// A cover shader at one sample: the winding magnitude of the red channel
// made coverage by the rule's expression of w.
std::string coverSource(std::string_view rule) {
  return fmt::format(R"(//esl:unit pixels
float roundHalfUp(float x) {{
  return floor(x + 0.5);
}}

vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) {{
  vec4 c = imageSrc0UnsafeAt(srcPos);
  int r = int(roundHalfUp(c.r * 255.0));
  int w = abs((r >> 4) - (r & 0x0F));
  float v = {};
  return v * color;
}}
)",
                     rule);
}

// The same at eight samples, four channels of each half at once. The second
// half of a region is reached through the vertex offset, not a second
// source, so that cover draws stay mergeable.
std::string coverSourceAA(std::string_view rule) {
  return fmt::format(R"(//esl:unit pixels
vec4 roundHalfUp(vec4 x) {{
  return floor(x + 0.5);
}}

vec4 coverage(ivec4 ci) {{
  ivec4 w = abs((ci >> 4) - (ci & 0x0F));
  return {};
}}

vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color, vec4 custom) {{
  vec4 c0 = imageSrc0UnsafeAt(srcPos);
  vec4 c1 = imageSrc0UnsafeAt(srcPos + custom.xy);
  vec4 v0 = coverage(ivec4(roundHalfUp(c0 * 255.0)));
  vec4 v1 = coverage(ivec4(roundHalfUp(c1 * 255.0)));
  return (dot(v0, vec4(1.0 / 8.0)) + dot(v1, vec4(1.0 / 8.0))) * color;
}}
)",
                     rule);
}

struct shaderCache {
  std::mutex stencilShadersM;
  std::unique_ptr<Shader> stencil, bezier, nonZero, nonZeroAA, evenOdd, evenOddAA;
};

shaderCache& shaders() {
  static shaderCache* cache = new shaderCache;  // lives as long as the process
  return *cache;
}

// Compiles on first request and caches only a success, so a later call
// tries again. The source is made only when there is something to compile:
// a cached shader costs nothing.
template <typename MakeSource>
base::Result<Shader*> ensure(std::unique_ptr<Shader>& slot, MakeSource makeSource) {
  std::lock_guard lock(shaders().stencilShadersM);
  if (slot == nullptr) {
    auto compiled = newShader(std::string(makeSource()), "");
    if (!compiled) return std::unexpected(compiled.error());
    slot = std::move(*compiled);
  }
  return slot.get();
}

}  // namespace

base::Result<Shader*> ensureStencilBufferShaders() {
  return ensure(shaders().stencil, [] { return kStencilSource; });
}
base::Result<Shader*> ensureStencilBufferBezierShader() {
  return ensure(shaders().bezier, [] { return kBezierSource; });
}
base::Result<Shader*> ensureStencilBufferNonZeroShader(bool antialias) {
  return antialias ? ensure(shaders().nonZeroAA, [] { return coverSourceAA("min(vec4(w), 1.0)"); })
                   : ensure(shaders().nonZero, [] { return coverSource("min(float(w), 1.0)"); });
}
base::Result<Shader*> ensureStencilBufferEvenOddShader(bool antialias) {
  return antialias ? ensure(shaders().evenOddAA, [] { return coverSourceAA("vec4(w % 2)"); })
                   : ensure(shaders().evenOdd, [] { return coverSource("float(w % 2)"); });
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
