#include "engine/internal/graphicsdriver/opengl/graphics_platform.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

namespace engine::opengl {
namespace {

// The pending GLFW error of the calling thread, if any.
base::Status glfwStatus(const char* what) {
  const char* description = nullptr;
  if (const int code = glfwGetError(&description); code != GLFW_NO_ERROR) {
    return base::Failf("opengl: {} failed: {} (0x{:x})", what, description ? description : "unknown error", code);
  }
  return {};
}

class glfwPlatform final : public graphicsPlatform {
 public:
  explicit glfwPlatform(GLFWwindow* window) : window_(window) {}

  base::Status makeContextCurrent() override {
    glfwMakeContextCurrent(window_);
    return glfwStatus("glfwMakeContextCurrent");
  }
  base::Status setSwapInterval(int interval) override {
    glfwSwapInterval(interval);
    return glfwStatus("glfwSwapInterval");
  }
  base::Status swapBuffers() override {
    glfwSwapBuffers(window_);
    return glfwStatus("glfwSwapBuffers");
  }

 private:
  GLFWwindow* window_;
};

}  // namespace

std::unique_ptr<graphicsPlatform> newGLFWPlatform(GLFWwindow* window) {
  return std::make_unique<glfwPlatform>(window);
}

base::Status setGLFWContextHints() {
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_API);
  if (auto st = glfwStatus("glfwWindowHint"); !st) return st;
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  if (auto st = glfwStatus("glfwWindowHint"); !st) return st;
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
  if (auto st = glfwStatus("glfwWindowHint"); !st) return st;
  glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
  if (auto st = glfwStatus("glfwWindowHint"); !st) return st;
  glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
  return glfwStatus("glfwWindowHint");
}

}  // namespace engine::opengl
