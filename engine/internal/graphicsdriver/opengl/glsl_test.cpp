#include "engine/internal/graphicsdriver/opengl/glsl.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/internal/graphics/shader.h"
#include "engine/internal/shaderir/preserved_uniforms.h"

namespace engine::opengl {
namespace {

using shaderir::BasicType;

std::vector<shaderir::Uniform> Uniforms(std::vector<std::string> names) {
  std::vector<shaderir::Uniform> u;
  for (auto& n : names) u.push_back({n, {BasicType::Float, 0}, true});
  return u;
}

TEST(DriverSourcesTest, UniformsAndSamplersTakeTheDriversNames) {
  const shaderir::Program p("uniform float Proj; void main() { gl_Position = vec4(Proj); }",
                            "uniform float Time;\nuniform sampler2D img;\nuniform sampler2D mask;\n"
                            "// Time in a comment\nfloat TimeX = Time * 2.0e1;\n"
                            "void main() { vec4 c = texture(img, vec2(Time)) + texture(mask, vec2(0)); }",
                            Uniforms({"Proj", "Time"}), shaderir::Unit::Pixels);
  auto s = driverSources(p);
  ASSERT_TRUE(s) << s.error().Text();
  EXPECT_EQ(s->vertex, "uniform float U0; void main() { gl_Position = vec4(U0); }");
  EXPECT_EQ(s->fragment,
            "uniform float U1;\nuniform sampler2D T0;\nuniform sampler2D T1;\n// Time in a comment\n"
            "float TimeX = U1 * 2.0e1;\nvoid main() { vec4 c = texture(T0, vec2(U1)) + texture(T1, vec2(0)); }");
}

TEST(DriverSourcesTest, DriverNamesStayAndClashesAreRefused) {
  const shaderir::Program same("void main() {}", "uniform float U0; uniform sampler2D T0; void main() {}",
                               Uniforms({"U0"}), shaderir::Unit::Texels);
  auto s = driverSources(same);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->fragment, same.FragmentSource());

  const shaderir::Program clash("void main() {}", "uniform float Time; float U0 = 1.0; void main() {}",
                                Uniforms({"Time"}), shaderir::Unit::Texels);
  auto c = driverSources(clash);
  ASSERT_FALSE(c);
  EXPECT_EQ(c.error().Text(), "opengl: the identifier U0 is reserved for Time");
}

TEST(DriverSourcesTest, CompiledEngineShaderGetsEveryName) {
  auto p = graphics::CompileShader("uniform vec4 Color;\nvec4 Fragment(vec4 dst, vec2 src, vec4 color) {\n"
                                   "  return imageSrc0UnsafeAt(src) * Color;\n}\n");
  ASSERT_TRUE(p) << p.error().Text();
  auto s = driverSources(**p);
  ASSERT_TRUE(s) << s.error().Text();
  const std::string color = fmt::format("U{}", shaderir::kPreservedUniformCount);
  const std::string projection = fmt::format("U{}", static_cast<int>(shaderir::PreservedUniformProjectionMatrix));
  EXPECT_NE(s->fragment.find("uniform vec4 " + color + ";"), std::string::npos);
  EXPECT_NE(s->fragment.find("uniform sampler2D T3;"), std::string::npos);
  EXPECT_NE(s->vertex.find("uniform mat4 " + projection + ";"), std::string::npos);
  EXPECT_EQ(s->fragment.find("vec4 Color"), std::string::npos);
  EXPECT_NE(s->fragment.find("* " + color + ";"), std::string::npos);
}

}  // namespace
}  // namespace engine::opengl
