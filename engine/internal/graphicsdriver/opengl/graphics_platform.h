// What the driver needs of the window whose GL context it draws with: make
// the context current, set the swap interval, swap. The window layer hands
// the driver its GLFW window; tests give it a stand-in.
#pragma once

#include <memory>

#include "base/error.h"

struct GLFWwindow;

namespace engine::opengl {

class graphicsPlatform {
 public:
  virtual ~graphicsPlatform() = default;
  virtual base::Status makeContextCurrent() = 0;
  virtual base::Status setSwapInterval(int interval) = 0;
  virtual base::Status swapBuffers() = 0;
};

std::unique_ptr<graphicsPlatform> newGLFWPlatform(GLFWwindow* window);

// Sets the hints that make the next GLFW window carry a GL 3.3 core context.
// Main thread, GLFW initialised.
base::Status setGLFWContextHints();

}  // namespace engine::opengl
