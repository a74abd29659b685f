// The window layer's errors as values, for the window-layer calls of the
// user interface.
#pragma once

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

}  // namespace engine::ui
