#include "engine/internal/builtinshader/shader.h"

namespace engine::builtinshader {
namespace {

// Reads source 0 at pos, which lies inside the texel it names.
std::string SampleFunction(Address address) {
  switch (address) {
    case Address::Unsafe:
      return "vec4 sampleAt(vec2 pos) { return imageSrc0UnsafeAt(pos); }\n";
    case Address::ClampToZero:
      return "vec4 sampleAt(vec2 pos) { return imageSrc0At(pos); }\n";
    case Address::Repeat:
      return "vec4 sampleAt(vec2 pos) {\n"
             "  vec2 o = imageSrc0Origin();\n"
             "  return imageSrc0UnsafeAt(o + mod(pos - o, imageSrc0Size()));\n"
             "}\n";
  }
  return {};
}

std::string FilterBody(Filter filter) {
  switch (filter) {
    case Filter::Nearest:
      return "  vec4 c = sampleAt(floor(srcPos) + 0.5);\n";
    case Filter::Linear:
      // Bilinear between the four texel centres around srcPos.
      return "  vec2 p = srcPos - 0.5;\n"
             "  vec2 f = fract(p);\n"
             "  vec2 b = floor(p) + 0.5;\n"
             "  vec4 c = mix(mix(sampleAt(b), sampleAt(b + vec2(1.0, 0.0)), f.x),\n"
             "               mix(sampleAt(b + vec2(0.0, 1.0)), sampleAt(b + vec2(1.0, 1.0)), f.x), f.y);\n";
    case Filter::Pixelated:
      // Nearest texels, blended only across the part of a screen pixel that
      // straddles a texel edge, so magnified pixel art keeps sharp edges
      // without shimmering.
      return "  vec2 tpp = max(fwidth(srcPos), vec2(1e-5));\n"
             "  vec2 p0 = srcPos - tpp * 0.5;\n"
             "  vec2 p1 = srcPos + tpp * 0.5;\n"
             "  vec4 c0 = sampleAt(floor(p0) + 0.5);\n"
             "  vec4 c1 = sampleAt(floor(vec2(p1.x, p0.y)) + 0.5);\n"
             "  vec4 c2 = sampleAt(floor(vec2(p0.x, p1.y)) + 0.5);\n"
             "  vec4 c3 = sampleAt(floor(p1) + 0.5);\n"
             "  vec2 rate = clamp(fract(p1) / tpp, 0.0, 1.0);\n"
             "  vec4 c = mix(mix(c0, c1, rate.x), mix(c2, c3, rate.x), rate.y);\n";
  }
  return {};
}

}  // namespace

std::string ShaderSource(Filter filter, Address address, bool use_color_m) {
  std::string s = "//esl:unit pixels\n";
  if (use_color_m) s += "uniform mat4 ColorMBody;\nuniform vec4 ColorMTranslation;\n";
  s += SampleFunction(address);
  s += "vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) {\n";
  s += FilterBody(filter);
  if (use_color_m) {
    s += "  if (c.a > 0.0) c.rgb /= c.a;\n"
         "  c = clamp(ColorMBody * c + ColorMTranslation, 0.0, 1.0);\n"
         "  c.rgb *= c.a;\n";
  }
  s += "  return c * color;\n}\n";
  return s;
}

}  // namespace engine::builtinshader
