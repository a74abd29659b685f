#include "engine/internal/graphics/shader.h"

#include <gtest/gtest.h>

#include "engine/internal/shaderir/preserved_uniforms.h"

namespace engine::graphics {
namespace {

using shaderir::kPreservedUniformCount;
using shaderir::kPreservedUniformDwordCount;
using shaderir::PreservedWord;

std::vector<uint8_t> Usage(const shaderir::Program& p) {
  auto u = p.UniformWordUsage();
  return {u.begin(), u.end()};
}

TEST(CompileShaderTest, UnitComesFromTheMarkerLine) {
  auto texels = CompileShader("vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) { return color; }\n");
  ASSERT_TRUE(texels);
  EXPECT_EQ((*texels)->unit(), shaderir::Unit::Texels);
  auto pixels =
      CompileShader("//esl:unit pixels\nvec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) { return color; }\n");
  ASSERT_TRUE(pixels);
  EXPECT_EQ((*pixels)->unit(), shaderir::Unit::Pixels);
}

TEST(CompileShaderTest, UniformsFollowThePreservedOnesInDeclarationOrder) {
  auto p = CompileShader(
      "uniform float Time;\nuniform vec4 Color;\nuniform vec2 Points[3], Extra;\n"
      "// uniform float Ignored;\n"
      "vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) { return Color * Points[1].x; }\n");
  ASSERT_TRUE(p) << p.error().Text();
  const auto& u = (*p)->Uniforms();
  ASSERT_EQ(u.size(), kPreservedUniformCount + 4u);
  const auto own = u.begin() + kPreservedUniformCount;
  EXPECT_EQ(own[0].Name, "Time");
  EXPECT_EQ(own[1].Name, "Color");
  EXPECT_EQ(own[2].Type.String(), "[3]vec2");
  EXPECT_EQ(own[3].Name, "Extra");
  EXPECT_EQ((*p)->UniformDwordCount(), kPreservedUniformDwordCount + 1 + 4 + 6 + 2);
  EXPECT_FALSE(own[0].Used);
  EXPECT_TRUE(own[1].Used);
  EXPECT_TRUE(own[2].Used);
  EXPECT_FALSE(own[3].Used);
  auto usage = Usage(**p);
  const size_t ownWords = kPreservedUniformDwordCount;
  EXPECT_EQ(usage[ownWords], 0);
  EXPECT_EQ(usage[ownWords + 1], 1);
  // The projection is always read.
  EXPECT_EQ(usage[PreservedWord(shaderir::PreservedUniformProjectionMatrix)], 1);
  EXPECT_EQ(usage[PreservedWord(shaderir::PreservedUniformDstTextureSize)], 0);
}

TEST(CompileShaderTest, ArrayLengthsMayHaveSeveralDigits) {
  auto p = CompileShader(
      "uniform float Time;\nuniform float Spectrum[32];\n"
      "vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) { return vec4(Spectrum[12] * 1.5); }\n");
  ASSERT_TRUE(p) << p.error().Text();
  const auto& u = (*p)->Uniforms();
  EXPECT_EQ(u.back().Type.String(), "[32]float");
  EXPECT_EQ((*p)->UniformDwordCount(), kPreservedUniformDwordCount + 1 + 32);
}

TEST(CompileShaderTest, HelpersMarkThePreservedUniformsTheyRead) {
  auto p = CompileShader(
      "//esl:unit pixels\nvec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) {\n"
      "  return imageSrc0At(srcPos) + vec4(imageDstOrigin(), 0.0, 0.0);\n}\n");
  ASSERT_TRUE(p);
  const auto& u = (*p)->Uniforms();
  EXPECT_FALSE(u[shaderir::PreservedUniformDstTextureSize].Used);
  EXPECT_TRUE(u[shaderir::PreservedUniformSrcTextureSizes].Used);
  EXPECT_TRUE(u[shaderir::PreservedUniformDstRegionOrigin].Used);
  EXPECT_FALSE(u[shaderir::PreservedUniformDstRegionSize].Used);
  EXPECT_TRUE(u[shaderir::PreservedUniformSrcRegionOrigins].Used);
  EXPECT_TRUE(u[shaderir::PreservedUniformSrcRegionSizes].Used);
  EXPECT_NE((*p)->FragmentSource().find("__fragColor = Fragment(__dstPos, __srcPos, __color);"), std::string::npos);
  EXPECT_EQ((*p)->FragmentSource().rfind("#version 330 core", 0), 0u);
}

TEST(CompileShaderTest, TypeWordCounts) {
  struct {
    shaderir::Type t;
    int64_t words;
    const char* text;
  } cases[] = {{{shaderir::BasicType::Bool}, 1, "bool"},     {{shaderir::BasicType::IVec3}, 3, "ivec3"},
               {{shaderir::BasicType::Mat2}, 4, "mat2"},     {{shaderir::BasicType::Mat3}, 9, "mat3"},
               {{shaderir::BasicType::Mat4}, 16, "mat4"},    {{shaderir::BasicType::Vec2, 4}, 8, "[4]vec2"}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.t.DwordCount(), c.words) << c.text;
    EXPECT_EQ(c.t.String(), c.text);
  }
}

TEST(CompileShaderTest, RejectsBrokenSources) {
  struct {
    const char* source;
    const char* error;
  } cases[] = {
      {"vec4 Other() { return vec4(0.0); }\n", "graphics: the function vec4 Fragment(...) is missing"},
      {"uniform sampler2D T;\nvec4 Fragment(vec4 d) { return d; }\n", "graphics: unsupported uniform type sampler2D"},
      {"uniform float __x;\nvec4 Fragment(vec4 d) { return d; }\n", "graphics: uniform name __x is reserved"},
      {"#version 330 core\nvec4 Fragment(vec4 d) { return d; }\n", "graphics: a shader source must not declare #version"},
  };
  for (const auto& c : cases) {
    auto p = CompileShader(c.source);
    ASSERT_FALSE(p) << c.source;
    EXPECT_EQ(p.error().Text(), c.error);
  }
}

}  // namespace
}  // namespace engine::graphics
