#include "engine/shader.h"

#include <bit>

#include <gtest/gtest.h>

#include "engine/internal/shaderir/program.h"
#include "engine/internal/ui/shader.h"

namespace engine {
namespace {

constexpr const char* kTimeColor = R"(uniform float Time;
uniform vec4 Color;
vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) {
  return Color * Time;
}
)";

std::unique_ptr<Shader> Compile(const char* source) {
  auto s = NewShader(source);
  EXPECT_TRUE(s) << s.error().Text();
  return std::move(*s);
}

TEST(ShaderTest, UnitFromTheDirective) {
  EXPECT_EQ(Compile(kTimeColor)->unit(), shaderir::Unit::Texels);
  EXPECT_EQ(Compile((std::string("//esl:unit pixels\n") + kTimeColor).c_str())->unit(), shaderir::Unit::Pixels);
}

TEST(ShaderTest, CompileErrorComesBackAndNothingIsMade) {
  auto s = NewShader("vec4 NotFragment() { return vec4(0); }");
  ASSERT_FALSE(s);
  EXPECT_FALSE(s.error().Text().empty());
}

TEST(ShaderTest, PackingOnlyColorGivesFiveWordsFirstZero) {
  auto s = Compile(kTimeColor);
  EXPECT_EQ(s->UniformDwordCount(), 5);
  std::vector<uint32_t> words = {7, 7};  // packing appends after what is there
  const ui::UniformMap u = {{"Color", std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}}};
  s->uiShader()->AppendUniforms(words, &u);
  ASSERT_EQ(words.size(), 7u);
  EXPECT_EQ(words[0], 7u);
  EXPECT_EQ(words[2], 0u);
  EXPECT_EQ(words[3], std::bit_cast<uint32_t>(0.25f));
  EXPECT_EQ(words[6], std::bit_cast<uint32_t>(1.0f));
}

TEST(ShaderTest, PackingFollowsTheValuesKind) {
  auto s = Compile(kTimeColor);
  std::vector<uint32_t> words;
  const ui::UniformMap asInt = {{"Time", int64_t{2}}, {"Unknown", 1.0f}};
  s->uiShader()->AppendUniforms(words, &asInt);
  EXPECT_EQ(words[0], 2u);  // the integer's bits, not the float 2.0
  words.clear();
  const ui::UniformMap asFloat = {{"Time", 2.0}};
  s->uiShader()->AppendUniforms(words, &asFloat);
  EXPECT_EQ(words[0], std::bit_cast<uint32_t>(2.0f));
  words.clear();
  s->uiShader()->AppendUniforms(words, nullptr);
  EXPECT_EQ(words, std::vector<uint32_t>(5, 0));
}

TEST(ShaderTest, RawWordsAreCopied) {
  std::vector<uint32_t> words = {1};
  const uint32_t raw[3] = {4, 5, 6};
  ui::Shader::AppendUniformsRaw(words, raw, 3);
  EXPECT_EQ(words, (std::vector<uint32_t>{1, 4, 5, 6}));
  ui::Shader::AppendUniformsRaw(words, nullptr, 0);
  EXPECT_EQ(words.size(), 4u);
}

TEST(ShaderTest, DisposedShaderDoesNotPrecompile) {
  auto s = Compile(kTimeColor);
  s->Dispose();
  auto [ready, err] = s->Precompile();
  EXPECT_FALSE(ready);
  ASSERT_FALSE(err);
  EXPECT_EQ(err.error().Text(), "engine: shader is disposed");
  s->Dispose();  // twice does nothing
}

TEST(ShaderDeathTest, WrongValuesAreFatal) {
  auto s = Compile(kTimeColor);
  std::vector<uint32_t> words;
  const ui::UniformMap three = {{"Color", std::vector<float>{1, 2, 3}}};
  EXPECT_DEATH(s->uiShader()->AppendUniforms(words, &three), "ui: unexpected uniform value for Color \\(vec4\\)");
  const ui::UniformMap text = {{"Color", std::string("red")}};
  EXPECT_DEATH(s->uiShader()->AppendUniforms(words, &text), "ui: unexpected uniform value type: Color \\(string\\)");
  const ui::UniformMap scalar = {{"Color", 1.0f}};
  EXPECT_DEATH(s->uiShader()->AppendUniforms(words, &scalar), "ui: unexpected uniform value for Color \\(vec4\\)");
  const ui::UniformMap nil = {{"Color", ui::UniformValue{}}};
  EXPECT_DEATH(s->uiShader()->AppendUniforms(words, &nil), "ui: the uniform value for Color is nil");
  EXPECT_DEATH(ui::Shader::AppendUniformsRaw(words, nullptr, 2), "ui: nil uniform words with count 2");
  EXPECT_DEATH(ui::Shader::AppendUniformsRaw(words, nullptr, -1), "ui: invalid uniform word count: -1");
}

}  // namespace
}  // namespace engine
