#include "engine/internal/glfwerr/glfwerr.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

namespace engine::glfwerr {
namespace {

TEST(TakeGLFWErrorTest, TurnsThePendingErrorIntoAnErrorOnce) {
  EXPECT_TRUE(takeGLFWError());
  (void)glfwGetJoystickName(0);  // before glfwInit
  const base::Status s = takeGLFWError();
  ASSERT_FALSE(s);
  EXPECT_EQ(s.error().Text(), "glfw: The GLFW library is not initialized (0x10001)");
  EXPECT_TRUE(takeGLFWError());
}

}  // namespace
}  // namespace engine::glfwerr
