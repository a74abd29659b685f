// Drawing prompt glyphs: an icon when the program has one, else a key cap
// lettered with the fallback text, else nothing; prompt text fitted beside
// or inside them.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/image.h"
#include "internal/gscale/gscale.h"
#include "internal/render/shapes/shapes.h"
#include "internal/ui/crisp_text.h"
#include "internal/ui/prompts/icons.h"
#include "internal/ui/prompts/prompt_text.h"
#include "internal/ui/prompts/prompts.h"

namespace lq::prompts {
namespace {

uint8_t scaledAlpha(double full, double alpha) { return static_cast<uint8_t>(std::clamp(full * alpha, 0.0, 255.0)); }

void drawIconAlpha(engine::Image* dst, engine::Image* icon, double x, double y, double size, double alpha) {
  const auto [w, h] = icon->Size();
  const double scale = gscale::LayoutScale();
  engine::DrawImageOptions o;
  o.GeoM.Scale(size / static_cast<double>(w), size / static_cast<double>(h));
  o.GeoM.Scale(scale, scale);
  o.GeoM.Translate(x * scale, y * scale);
  o.Filter = engine::FilterLinear;
  if (alpha < 1) {
    const auto a = static_cast<float>(alpha);
    o.ColorScale.Set(a, a, a, a);
  }
  ui::DrawReadableImage(dst, icon, &o);
}

}  // namespace

void drawKeyCapAlpha(engine::Image* dst, std::string_view text, double x, double y, double size, double alpha) {
  const double m = 0.12 * size;
  const double side = size - 2 * m;
  shapes::DrawRectOutline(dst, x + m, y + m, side, side, 2, {140, 160, 190, scaledAlpha(230, alpha)});
  const promptTextLayout l = fitPromptTextPartsInBox("", text, x + m, y + m, side, side, 0.55 * size);
  drawPromptTextParts(dst, "", text, l, {220, 230, 240, scaledAlpha(255, alpha)});
}

double DrawPrompt(engine::Image* dst, Action action, Source source, input::ControllerFamily family, double x, double y,
                  double size) {
  return DrawPromptWithAlpha(dst, action, source, family, x, y, size, 1);
}

double DrawPromptWithAlpha(engine::Image* dst, Action action, Source source, input::ControllerFamily family, double x,
                           double y, double size, double alpha) {
  if (source == SourceTouch) return 0;
  if (const std::string_view name = iconNameFor(action, source, family); !name.empty()) {
    if (engine::Image* icon = iconByName(name)) {
      drawIconAlpha(dst, icon, x, y, size, alpha);
      return size;
    }
  }
  const std::string_view text = textFallback(action, source, family);
  if (text.empty()) return 0;
  drawKeyCapAlpha(dst, text, x, y, size, alpha);
  return size;
}

namespace {

std::string_view touchPrefix(std::string_view label) { return label.empty() ? "TAP" : "TAP  "; }

}  // namespace

double DrawInline(engine::Image* dst, Action action, std::string_view label, Source source,
                  input::ControllerFamily family, double x, double y, double size, engine::RGBA colour) {
  const double t = 0.6 * size;
  if (source == SourceTouch) {
    const std::string_view prefix = touchPrefix(label);
    const double w = measurePromptTextParts(prefix, label, t).width;
    drawPromptTextParts(dst, prefix, label, fitPromptTextPartsInBox(prefix, label, x, y, w, size, t), colour);
    return w;
  }
  const double g = DrawPrompt(dst, action, source, family, x, y, size);
  if (label.empty()) return g;
  const double labelW = measurePromptTextParts("", label, t).width;
  const double gap = 0.3 * size;
  drawPromptTextParts(dst, "", label, fitPromptTextPartsInBox("", label, x + g + gap, y, labelW, size, t), colour);
  return g + gap + labelW;
}

double InlineWidth(Action, std::string_view label, Source source, input::ControllerFamily, double size) {
  const double t = 0.6 * size;
  if (source == SourceTouch) return measurePromptTextParts(touchPrefix(label), label, t).width;
  if (label.empty()) return size;
  return size + 0.3 * size + measurePromptTextParts("", label, t).width;
}

}  // namespace lq::prompts
