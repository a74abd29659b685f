#include "engine/internal/gamepad/native_glfw.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <vector>

namespace engine::gamepad {
namespace {

GLFWgamepadstate restingState() {
  GLFWgamepadstate s{};
  s.axes[GLFW_GAMEPAD_AXIS_LEFT_TRIGGER] = -1;
  s.axes[GLFW_GAMEPAD_AXIS_RIGHT_TRIGGER] = -1;
  return s;
}

TEST(GLFWGamepadTest, EveryStandardButtonReadsItsMappedControl) {
  struct Case {
    int standard;
    int glfwButton;
  };
  for (Case c : std::vector<Case>{{0, GLFW_GAMEPAD_BUTTON_A},
                                  {1, GLFW_GAMEPAD_BUTTON_B},
                                  {2, GLFW_GAMEPAD_BUTTON_X},
                                  {3, GLFW_GAMEPAD_BUTTON_Y},
                                  {4, GLFW_GAMEPAD_BUTTON_LEFT_BUMPER},
                                  {5, GLFW_GAMEPAD_BUTTON_RIGHT_BUMPER},
                                  {8, GLFW_GAMEPAD_BUTTON_BACK},
                                  {9, GLFW_GAMEPAD_BUTTON_START},
                                  {10, GLFW_GAMEPAD_BUTTON_LEFT_THUMB},
                                  {11, GLFW_GAMEPAD_BUTTON_RIGHT_THUMB},
                                  {12, GLFW_GAMEPAD_BUTTON_DPAD_UP},
                                  {13, GLFW_GAMEPAD_BUTTON_DPAD_DOWN},
                                  {14, GLFW_GAMEPAD_BUTTON_DPAD_LEFT},
                                  {15, GLFW_GAMEPAD_BUTTON_DPAD_RIGHT},
                                  {16, GLFW_GAMEPAD_BUTTON_GUIDE}}) {
    GLFWgamepadstate s = restingState();
    s.buttons[c.glfwButton] = GLFW_PRESS;
    for (int b = 0; b < kStandardButtonCount; ++b) {
      EXPECT_EQ(isStandardButtonPressedInGLFWState(s, b), b == c.standard) << c.standard << " asked " << b;
    }
  }
}

TEST(GLFWGamepadTest, TriggersArePressedPastTheThreshold) {
  GLFWgamepadstate s = restingState();
  EXPECT_FALSE(isStandardButtonPressedInGLFWState(s, 6));
  EXPECT_FALSE(isStandardButtonPressedInGLFWState(s, 7));
  s.axes[GLFW_GAMEPAD_AXIS_LEFT_TRIGGER] = -0.8f;  // 0.1 of the way: below 30/255
  s.axes[GLFW_GAMEPAD_AXIS_RIGHT_TRIGGER] = -0.75f;  // 0.125 of the way
  EXPECT_FALSE(isStandardButtonPressedInGLFWState(s, 6));
  EXPECT_TRUE(isStandardButtonPressedInGLFWState(s, 7));
}

TEST(GLFWGamepadTest, SticksAreTheFourStandardAxes) {
  GLFWgamepadstate s = restingState();
  s.axes[GLFW_GAMEPAD_AXIS_LEFT_X] = 0.5f;
  s.axes[GLFW_GAMEPAD_AXIS_LEFT_Y] = -0.25f;
  s.axes[GLFW_GAMEPAD_AXIS_RIGHT_X] = 1;
  s.axes[GLFW_GAMEPAD_AXIS_RIGHT_Y] = -1;
  EXPECT_EQ(standardAxisValueInGLFWState(s, 0), 0.5);
  EXPECT_EQ(standardAxisValueInGLFWState(s, 1), -0.25);
  EXPECT_EQ(standardAxisValueInGLFWState(s, 2), 1);
  EXPECT_EQ(standardAxisValueInGLFWState(s, 3), -1);
  EXPECT_EQ(standardAxisValueInGLFWState(s, 4), 0);  // the triggers are buttons
  EXPECT_EQ(standardAxisValueInGLFWState(s, -1), 0);
  EXPECT_FALSE(isStandardButtonPressedInGLFWState(s, 17));
  EXPECT_FALSE(isStandardButtonPressedInGLFWState(s, -1));
}

}  // namespace
}  // namespace engine::gamepad
