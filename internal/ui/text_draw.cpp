#include "internal/ui/text_draw.h"

#include "internal/ui/tronfont.h"

namespace lq::ui {

void DrawUIText(engine::Image* target, std::string_view text, int x, int y, Color c) {
  DrawUITextSized(target, text, x, y, kDefaultUITextSize, c);
}

void DrawUITextSized(engine::Image* target, std::string_view text, int x, int y, double size, Color c) {
  drawUITextTwinned(target, text, x, y, size, c);
}

}  // namespace lq::ui
