#include "engine/internal/glfwerr/glfwerr.h"

#include <GLFW/glfw3.h>

namespace engine::glfwerr {

base::Status takeGLFWError() {
  const char* description = nullptr;
  int code = glfwGetError(&description);
  if (code == GLFW_NO_ERROR) return {};
  return base::Failf("glfw: {} (0x{:x})", description != nullptr ? description : "unknown error", code);
}

}  // namespace engine::glfwerr
