// The authored waves of campaign levels 1 to 8. They are among the content
// tables that the networked match's content hash covers: changing a number
// here changes the hash that peers compare before play.
#pragma once

#include <cstdint>
#include <span>

#include "internal/data/waves.h"

namespace lq::data {

// The authored list of a level from 1 to 8; an empty span for any other level.
std::span<const WaveDef> authoredLevelWaves(std::int64_t level);

}  // namespace lq::data
