// Interface text at a position: the one-line draws most screens use. The
// position is the top-left of the line box in whole reference pixels.
#pragma once

#include <string_view>

#include "internal/ui/text_accessibility.h"

namespace engine {
class Image;
}

namespace lq::ui {

inline constexpr double kDefaultUITextSize = 18;

void DrawUIText(engine::Image* target, std::string_view text, int x, int y, Color c);
void DrawUITextSized(engine::Image* target, std::string_view text, int x, int y, double size, Color c);

}  // namespace lq::ui
