#include "internal/ui/prompts/prompt_text.h"

#include <algorithm>
#include <cmath>

#include "internal/ui/text_measure.h"
#include "internal/ui/tronfont.h"

namespace lq::prompts {

promptTextSize measurePromptTextParts(std::string_view prefix, std::string_view label, double size) {
  promptTextSize s;
  double prefixH = 0, labelW = 0, labelH = 0;
  if (!prefix.empty()) std::tie(s.prefixWidth, prefixH) = ui::MeasureText(prefix, size);
  if (!label.empty()) std::tie(labelW, labelH) = ui::MeasureText(label, size);
  s.width = s.prefixWidth + labelW;
  s.height = std::max(prefixH, labelH);
  return s;
}

promptTextLayout fitPromptTextPartsInBox(std::string_view prefix, std::string_view label, double x, double y, double w,
                                         double h, double size) {
  promptTextSize m = measurePromptTextParts(prefix, label, size);
  for (int i = 0; i < 3; ++i) {
    double f = w > 0 && m.width > w ? w / m.width : 1;
    if (h > 0 && m.height * f > h) f = h / m.height;
    if (f >= 1) break;
    size *= f;
    m = measurePromptTextParts(prefix, label, size);
  }
  return {x + (w - m.width) / 2, y + (h - m.height) / 2, size, m.width, m.height, m.prefixWidth};
}

void drawPromptTextParts(engine::Image* dst, std::string_view prefix, std::string_view label,
                         const promptTextLayout& l, engine::RGBA colour) {
  const double x = std::trunc(l.x), y = std::trunc(l.y);
  if (!prefix.empty()) ui::drawUITextTwinned(dst, prefix, x, y, l.size, colour);
  if (!label.empty()) ui::drawUITextTwinned(dst, label, std::trunc(l.x + l.prefixWidth), y, l.size, colour);
}

}  // namespace lq::prompts
