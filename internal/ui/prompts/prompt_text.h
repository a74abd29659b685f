// Prompt text: a prefix and a label measured, fitted and drawn as one line.
#pragma once

#include <string_view>

#include "engine/color.h"

namespace engine {
class Image;
}

namespace lq::prompts {

struct promptTextSize {
  double width = 0, height = 0, prefixWidth = 0;
};
struct promptTextLayout {
  double x = 0, y = 0, size = 0, width = 0, height = 0, prefixWidth = 0;
};

// Empty parts count nothing; the height is the taller part's.
promptTextSize measurePromptTextParts(std::string_view prefix, std::string_view label, double size);
// Shrinks the size (at most three times) until the text fits the box (a
// side of 0 or less does not bound), then centres it in the box.
promptTextLayout fitPromptTextPartsInBox(std::string_view prefix, std::string_view label, double x, double y, double w,
                                         double h, double size);
void drawPromptTextParts(engine::Image* dst, std::string_view prefix, std::string_view label,
                         const promptTextLayout& l, engine::RGBA colour);
// The key cap with its text, the fallback of a missing icon.
void drawKeyCapAlpha(engine::Image* dst, std::string_view text, double x, double y, double size, double alpha);

}  // namespace lq::prompts
