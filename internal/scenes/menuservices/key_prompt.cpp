#include "internal/scenes/menuservices/key_prompt.h"

#include "internal/render/shapes/shapes.h"
#include "internal/ui/text_draw.h"
#include "internal/ui/text_measure.h"

namespace lq::menuservices {
namespace {

constexpr engine::RGBA kCapEdge{200, 220, 255, 230};
constexpr engine::RGBA kCapFace{20, 28, 44, 230};
constexpr engine::RGBA kCapText{230, 240, 255, 255};

std::string_view keyName(PromptKey key) { return key == PromptKey::Confirm ? "ENTER" : "ESC"; }

// The key name sits at 40 % of the cap height.
double capTextSize(double size) { return size * 0.4; }

double gap(double size) { return size * 0.3; }

}  // namespace

// A square cap: the key name shrinks to fit it.
double PromptGlyphWidth(PromptKey, double size) { return size; }

void DrawPrompt(engine::Image* target, PromptKey key, double x, double y, double size) {
  const double w = PromptGlyphWidth(key, size);
  shapes::DrawRect(target, x, y, w, size, kCapFace);
  shapes::DrawRectOutline(target, x, y, w, size, 1.5, kCapEdge);
  ui::DrawUITextInBoxSized(target, keyName(key), x, y, w, size, capTextSize(size), kCapText);
}

double PromptInlineWidth(PromptKey key, std::string_view label, double size) {
  return PromptGlyphWidth(key, size) + gap(size) + ui::MeasureText(label, size).first;
}

void DrawPromptInline(engine::Image* target, PromptKey key, std::string_view label, double x, double y, double size,
                      engine::RGBA colour) {
  DrawPrompt(target, key, x, y, size);
  const auto [tw, th] = ui::MeasureText(label, size);
  ui::DrawUITextSized(target, label, static_cast<int>(x + PromptGlyphWidth(key, size) + gap(size)),
                      static_cast<int>(y + (size - th) / 2), size, colour);
}

}  // namespace lq::menuservices
