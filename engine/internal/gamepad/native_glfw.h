// Real controllers through the window layer's joysticks. The window layer
// carries the SDL controller database and applies it itself, so a known
// controller reads its standard layout from the mapped state the window
// layer hands out. Every window-layer call runs on the main thread, in the
// set's per-frame update; queries from other threads read the state cached
// there.
#pragma once

#include <memory>

#include "engine/internal/gamepad/gamepad.h"

struct GLFWgamepadstate;

namespace engine::gamepad {

std::unique_ptr<nativeGamepads> newGLFWGamepads();

// The standard layout read from the window layer's mapped gamepad state.
bool isStandardButtonPressedInGLFWState(const GLFWgamepadstate& state, int button);
double standardAxisValueInGLFWState(const GLFWgamepadstate& state, int axis);

}  // namespace engine::gamepad
