// The embedded effect shader sources, found by file name with
// base::FindEmbedded ("common.glsl", "aura.glsl", ...).
#pragma once

#include <span>

#include "base/embed.h"

namespace lq::assets {

std::span<const base::EmbeddedFile> Shaders();

}  // namespace lq::assets
