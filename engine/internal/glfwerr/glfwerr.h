// The window layer's errors as values. GLFW reports a failure through
// glfwGetError after the call; takeGLFWError turns the pending one into an
// error and clears it.
#pragma once

#include "base/error.h"

namespace engine::glfwerr {

// The error GLFW recorded on this thread since the last check, or success.
base::Status takeGLFWError();

}  // namespace engine::glfwerr
