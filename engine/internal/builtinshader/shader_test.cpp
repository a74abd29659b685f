#include "engine/internal/builtinshader/shader.h"

#include <gtest/gtest.h>

#include "engine/internal/graphics/shader.h"
#include "engine/internal/shaderir/preserved_uniforms.h"

namespace engine::builtinshader {
namespace {

TEST(BuiltinShaderTest, EveryCombinationCompilesInPixelUnits) {
  // A colour-matrix program adds its mat4 and translation vec4 after the
  // preserved words.
  constexpr int64_t kColourMatrixDwords = 16 + 4;
  constexpr size_t kFirstOwnUniform = shaderir::kPreservedUniformCount;
  for (int f = 0; f < 3; ++f) {
    for (int a = 0; a < 3; ++a) {
      for (bool m : {false, true}) {
        auto p =
            graphics::CompileShader(ShaderSource(Filter(f), Address(a), m));
        ASSERT_TRUE(p) << f << a << m;
        EXPECT_EQ((*p)->unit(), shaderir::Unit::Pixels);
        EXPECT_EQ((*p)->UniformDwordCount(),
                  shaderir::kPreservedUniformDwordCount +
                      (m ? kColourMatrixDwords : 0));
        if (m) {
          EXPECT_TRUE((*p)->Uniforms()[kFirstOwnUniform].Used);
        }
        // Only sources that check their region read its words.
        EXPECT_EQ(
            (*p)->Uniforms()[shaderir::PreservedUniformSrcRegionOrigins].Used,
            Address(a) != Address::Unsafe)
            << f << a << m;
      }
    }
  }
}

} // namespace
} // namespace engine::builtinshader
