#include "engine/internal/builtinshader/shader.h"

#include <gtest/gtest.h>

#include "engine/internal/graphics/shader.h"

namespace engine::builtinshader {
namespace {

TEST(BuiltinShaderTest, EveryCombinationCompilesInPixelUnits) {
  for (int f = 0; f < 3; ++f) {
    for (int a = 0; a < 3; ++a) {
      for (bool m : {false, true}) {
        auto p = graphics::CompileShader(ShaderSource(Filter(f), Address(a), m));
        ASSERT_TRUE(p) << f << a << m;
        EXPECT_EQ((*p)->unit(), shaderir::Unit::Pixels);
        EXPECT_EQ((*p)->UniformDwordCount(), 46 + (m ? 20 : 0));
        if (m) {
          EXPECT_TRUE((*p)->Uniforms()[7].Used);
        }
        // Only sources that check their region read its words.
        EXPECT_EQ((*p)->Uniforms()[4].Used, Address(a) != Address::Unsafe) << f << a << m;
      }
    }
  }
}

}  // namespace
}  // namespace engine::builtinshader
