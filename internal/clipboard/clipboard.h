// Puts text on the system clipboard (seeds the player asks to copy). The
// caller learns nothing: a failure is only logged, and the clipboard keeps
// what it held.
#pragma once

#include <string_view>

namespace lq::clipboard {

// Runs on the game thread and waits only for the window's main thread.
void Write(std::string_view text);

}  // namespace lq::clipboard
