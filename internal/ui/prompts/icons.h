// The icon store behind the prompts.
#pragma once

#include <span>
#include <string_view>

#include "base/embed.h"

namespace engine {
class Image;
}

namespace lq::prompts {

// The image of an icon name; null when there is none. Loads the icons first.
engine::Image* iconByName(std::string_view name);
// Loads every icons/*.png among the files; run once.
void loadIconsFrom(std::span<const base::EmbeddedFile> files);

}  // namespace lq::prompts
