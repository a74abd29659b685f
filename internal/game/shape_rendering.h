// The drawing vocabulary's start-up: the shared primitives, the shape
// texture cache and the other start-up caches at the saved shape quality,
// and every effect shader compiled and warmed. It needs a running frame
// (shaders are built while the frame's commands are flushed), so the
// application runs it once behind the loading screen, before the first
// scene is drawn.
#pragma once

#include <cstdint>

namespace lq::game {

void PrepareShapeRendering(std::int64_t shapeQuality);

}  // namespace lq::game
