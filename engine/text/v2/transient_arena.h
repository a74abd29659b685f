// The registered transient string arena (see RegisterTransientStringArena).
#pragma once

#include <string_view>

namespace engine::text {

// Whether text lies wholly inside the registered arena.
bool isTransientString(std::string_view text);

}  // namespace engine::text
