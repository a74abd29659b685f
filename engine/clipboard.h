// The system clipboard. Writes go through the game's window on the main
// thread and wait for that one call only.
#pragma once

#include <string>

#include "base/error.h"

namespace engine {

// "no window" while the game runs without one.
base::Status SetClipboardText(const std::string& text);

}  // namespace engine
