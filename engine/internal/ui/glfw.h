// The window layer's errors as values, for the window-layer calls of the
// user interface.
#pragma once

#include <GLFW/glfw3.h>

#include "base/error.h"
#include "engine/internal/glfwerr/glfwerr.h"

namespace engine::ui {

using glfwerr::takeGLFWError;

// Runs a window-layer call and returns the error it recorded.
template <typename F>
base::Status glfwCall(F&& call) {
  call();
  return takeGLFWError();
}

// A boolean attribute of the window, read on the main thread.
inline base::Result<bool> windowAttribute(GLFWwindow* window, int attrib) {
  int v = glfwGetWindowAttrib(window, attrib);
  if (base::Status s = takeGLFWError(); !s) return std::unexpected(s.error());
  return v == GLFW_TRUE;
}

}  // namespace engine::ui
