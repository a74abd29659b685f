// The embedded typefaces, found by file name with base::FindEmbedded:
// "DejaVuSansMono.ttf" (the interface face), "Orbitron_400Regular.ttf" (the
// display face) and "ShareTechMono_400Regular.ttf".
#pragma once

#include <span>

#include "base/embed.h"

namespace lq::assets {

std::span<const base::EmbeddedFile> Fonts();

}  // namespace lq::assets
