#include "engine/internal/graphics/shader.h"

#include <array>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/internal/shaderir/preserved_uniforms.h"

namespace engine::graphics {
namespace {

using shaderir::BasicType;
using shaderir::PreservedUniform;
using shaderir::Type;
using shaderir::Uniform;

constexpr std::string_view kVertexShader = R"(#version 330 core
uniform mat4 __projectionMatrix;
layout(location = 0) in vec2 A0;
layout(location = 1) in vec2 A1;
layout(location = 2) in vec4 A2;
layout(location = 3) in vec4 A3;
out vec4 __dstPos;
out vec2 __srcPos;
out vec4 __color;
out vec4 __custom;
void main() {
  __dstPos = vec4(A0, 0.0, 1.0);
  __srcPos = A1;
  __color = A2;
  __custom = A3;
  gl_Position = __projectionMatrix * vec4(A0, 0.0, 1.0);
}
)";

std::string Preamble(shaderir::Unit unit) {
  std::string p =
      "#version 330 core\n"
      "uniform vec2 __imageDstTextureSize;\n"
      "uniform vec2 __imageSrcTextureSizes[4];\n"
      "uniform vec2 __imageDstRegionOrigin;\n"
      "uniform vec2 __imageDstRegionSize;\n"
      "uniform vec2 __imageSrcRegionOrigins[4];\n"
      "uniform vec2 __imageSrcRegionSizes[4];\n"
      "uniform mat4 __projectionMatrix;\n"
      "uniform sampler2D __t0;\n"
      "uniform sampler2D __t1;\n"
      "uniform sampler2D __t2;\n"
      "uniform sampler2D __t3;\n"
      "in vec4 __dstPos;\n"
      "in vec2 __srcPos;\n"
      "in vec4 __color;\n"
      "in vec4 __custom;\n"
      "out vec4 __fragColor;\n"
      "vec2 imageDstOrigin() { return __imageDstRegionOrigin; }\n"
      "vec2 imageDstSize() { return __imageDstRegionSize; }\n";
  const bool pixels = unit == shaderir::Unit::Pixels;
  for (int n = 0; n < 4; ++n) {
    p += fmt::format("vec2 imageSrc{0}Origin() {{ return __imageSrcRegionOrigins[{0}]; }}\n", n);
    p += fmt::format("vec2 imageSrc{0}Size() {{ return __imageSrcRegionSizes[{0}]; }}\n", n);
    if (pixels) {
      p += fmt::format(
          "vec4 imageSrc{0}UnsafeAt(vec2 pos) {{ return texture(__t{0}, pos / __imageSrcTextureSizes[{0}]); }}\n", n);
    } else {
      p += fmt::format("vec4 imageSrc{0}UnsafeAt(vec2 pos) {{ return texture(__t{0}, pos); }}\n", n);
    }
    p += fmt::format(
        "vec4 imageSrc{0}At(vec2 pos) {{\n"
        "  vec2 o = __imageSrcRegionOrigins[{0}];\n"
        "  vec2 e = o + __imageSrcRegionSizes[{0}];\n"
        "  if (pos.x < o.x || pos.y < o.y || pos.x >= e.x || pos.y >= e.y) return vec4(0.0);\n"
        "  return imageSrc{0}UnsafeAt(pos);\n"
        "}}\n",
        n);
  }
  return p;
}

// The preserved uniforms that a helper reads.
std::vector<PreservedUniform> HelperUses(std::string_view name, shaderir::Unit unit) {
  if (name == "imageDstOrigin") return {shaderir::PreservedUniformDstRegionOrigin};
  if (name == "imageDstSize") return {shaderir::PreservedUniformDstRegionSize};
  if (name.size() == 15 && name.starts_with("imageSrc") && name.ends_with("Origin")) {
    return {shaderir::PreservedUniformSrcRegionOrigins};
  }
  if (name.size() == 13 && name.starts_with("imageSrc") && name.ends_with("Size")) {
    return {shaderir::PreservedUniformSrcRegionSizes};
  }
  const bool pixels = unit == shaderir::Unit::Pixels;
  if (name.size() == 17 && name.starts_with("imageSrc") && name.ends_with("UnsafeAt")) {
    if (pixels) return {shaderir::PreservedUniformSrcTextureSizes};
    return {};
  }
  if (name.size() == 11 && name.starts_with("imageSrc") && name.ends_with("At")) {
    if (pixels) {
      return {shaderir::PreservedUniformSrcTextureSizes, shaderir::PreservedUniformSrcRegionOrigins,
              shaderir::PreservedUniformSrcRegionSizes};
    }
    return {shaderir::PreservedUniformSrcRegionOrigins, shaderir::PreservedUniformSrcRegionSizes};
  }
  return {};
}

bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The source with comments replaced by blanks, so that positions stay put.
std::string StripComments(std::string_view src) {
  std::string out(src);
  for (size_t i = 0; i < out.size(); ++i) {
    if (out.compare(i, 2, "//") == 0) {
      while (i < out.size() && out[i] != '\n') out[i++] = ' ';
    } else if (out.compare(i, 2, "/*") == 0) {
      size_t end = out.find("*/", i + 2);
      size_t stop = end == std::string::npos ? out.size() : end + 2;
      for (; i < stop; ++i) {
        if (out[i] != '\n') out[i] = ' ';
      }
      --i;
    }
  }
  return out;
}

struct Token {
  std::string text;
  bool ident;
};

std::vector<Token> Tokenize(std::string_view src) {
  std::vector<Token> tokens;
  for (size_t i = 0; i < src.size();) {
    char c = src[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (IsIdentStart(c)) {
      size_t j = i;
      while (j < src.size() && IsIdentChar(src[j])) ++j;
      tokens.push_back({std::string(src.substr(i, j - i)), true});
      i = j;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      // A number is one token, so that an array length may have several digits.
      size_t j = i;
      while (j < src.size() && (IsIdentChar(src[j]) || src[j] == '.')) ++j;
      tokens.push_back({std::string(src.substr(i, j - i)), false});
      i = j;
    } else {
      tokens.push_back({std::string(1, c), false});
      ++i;
    }
  }
  return tokens;
}

base::Result<BasicType> ParseBasicType(const std::string& t) {
  static const std::pair<const char*, BasicType> kTypes[] = {
      {"bool", BasicType::Bool},   {"int", BasicType::Int},     {"float", BasicType::Float},
      {"vec2", BasicType::Vec2},   {"vec3", BasicType::Vec3},   {"vec4", BasicType::Vec4},
      {"ivec2", BasicType::IVec2}, {"ivec3", BasicType::IVec3}, {"ivec4", BasicType::IVec4},
      {"mat2", BasicType::Mat2},   {"mat3", BasicType::Mat3},   {"mat4", BasicType::Mat4},
  };
  for (const auto& [name, type] : kTypes) {
    if (t == name) return type;
  }
  return base::Failf("graphics: unsupported uniform type {}", t);
}

struct Parsed {
  std::vector<Uniform> uniforms;  // the shader's own, in declaration order
  std::set<std::string> used_names;
  int fragment_params = 0;
};

// Reads the top-level uniform declarations, the identifiers used elsewhere and
// the parameter count of Fragment.
base::Result<Parsed> Parse(const std::vector<Token>& tokens) {
  Parsed p;
  int depth = 0;
  bool found_fragment = false;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    if (!t.ident) {
      if (t.text == "{") ++depth;
      if (t.text == "}") --depth;
      continue;
    }
    if (depth == 0 && t.text == "uniform") {
      if (i + 1 >= tokens.size()) return base::Fail("graphics: unterminated uniform declaration");
      auto basic = ParseBasicType(tokens[++i].text);
      if (!basic) return std::unexpected(basic.error());
      for (++i;; ++i) {
        if (i >= tokens.size() || !tokens[i].ident) return base::Fail("graphics: uniform name expected");
        Uniform u{tokens[i].text, {*basic, 0}, false};
        if (u.Name.starts_with("__")) return base::Failf("graphics: uniform name {} is reserved", u.Name);
        if (i + 1 < tokens.size() && tokens[i + 1].text == "[") {
          if (i + 3 >= tokens.size() || tokens[i + 3].text != "]") {
            return base::Failf("graphics: invalid array length for {}", u.Name);
          }
          const std::string& len = tokens[i + 2].text;
          int64_t n = 0;
          for (char c : len) {
            if (!std::isdigit(static_cast<unsigned char>(c)) || n > 1'000'000) {
              return base::Failf("graphics: invalid array length for {}", u.Name);
            }
            n = n * 10 + (c - '0');
          }
          if (n <= 0) return base::Failf("graphics: invalid array length for {}", u.Name);
          u.Type.Length = n;
          i += 3;
        }
        p.uniforms.push_back(std::move(u));
        if (i + 1 >= tokens.size()) return base::Fail("graphics: unterminated uniform declaration");
        const std::string& sep = tokens[++i].text;
        if (sep == ";") break;
        if (sep != ",") return base::Fail("graphics: unterminated uniform declaration");
      }
      continue;
    }
    if (depth == 0 && t.text == "Fragment" && i > 0 && tokens[i - 1].text == "vec4" && i + 1 < tokens.size() &&
        tokens[i + 1].text == "(") {
      found_fragment = true;
      int params = 0;
      bool any = false;
      size_t j = i + 2;
      for (; j < tokens.size() && tokens[j].text != ")"; ++j) {
        any = true;
        if (tokens[j].text == ",") ++params;
      }
      p.fragment_params = any ? params + 1 : 0;
      continue;
    }
    p.used_names.insert(t.text);
  }
  if (!found_fragment) return base::Fail("graphics: the function vec4 Fragment(...) is missing");
  if (p.fragment_params > 4) return base::Fail("graphics: Fragment takes at most four parameters");
  return p;
}

}  // namespace

base::Result<std::shared_ptr<const shaderir::Program>> CompileShader(std::string_view source) {
  if (source.find("#version") != std::string_view::npos) {
    return base::Fail("graphics: a shader source must not declare #version");
  }
  const shaderir::Unit unit = source.find("//esl:unit pixels") != std::string_view::npos
                                  ? shaderir::Unit::Pixels
                                  : shaderir::Unit::Texels;
  auto parsed = Parse(Tokenize(StripComments(source)));
  if (!parsed) return std::unexpected(parsed.error());

  std::vector<Uniform> uniforms;
  for (const shaderir::PreservedUniformInfo& pr : shaderir::kPreservedUniforms) {
    uniforms.push_back({pr.Name, pr.Type, false});
  }
  uniforms[shaderir::PreservedUniformProjectionMatrix].Used = true;  // the engine's vertex shader projects with it
  for (const std::string& name : parsed->used_names) {
    for (PreservedUniform u : HelperUses(name, unit)) uniforms[u].Used = true;
    for (Uniform& u : uniforms) {
      if (u.Name == name) u.Used = true;
    }
  }
  for (Uniform& u : parsed->uniforms) {
    u.Used = parsed->used_names.contains(u.Name);
    uniforms.push_back(std::move(u));
  }

  static constexpr const char* kArgs[] = {"__dstPos", "__srcPos", "__color", "__custom"};
  std::string call;
  for (int i = 0; i < parsed->fragment_params; ++i) {
    if (i > 0) call += ", ";
    call += kArgs[i];
  }
  std::string fragment = Preamble(unit);
  fragment += "#line 1\n";
  fragment += source;
  fragment += fmt::format("\nvoid main() {{ __fragColor = Fragment({}); }}\n", call);
  return std::make_shared<const shaderir::Program>(std::string(kVertexShader), std::move(fragment),
                                                   std::move(uniforms), unit);
}

}  // namespace engine::graphics
