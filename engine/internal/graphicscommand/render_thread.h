// The thread that runs the graphics driver: the process's own render thread,
// or, until one is set, the caller's thread. Package-private.
#pragma once

#include <atomic>

namespace engine::graphicscommand {

// Whether frames wait for the display's refresh.
std::atomic<bool>& vsyncFlag();

}  // namespace engine::graphicscommand
