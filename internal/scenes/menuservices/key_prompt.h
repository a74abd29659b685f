// Keyboard prompt glyphs for the menus: the key's name on a small key cap,
// drawn before a label ("[ENTER] START"). Controller glyphs come with the
// controller prompts; until then every prompt shows the keyboard key.
#pragma once

#include <string_view>

#include "engine/color.h"

namespace engine {
class Image;
}

namespace lq::menuservices {

enum class PromptKey { Confirm, Cancel };

// The key cap's width at a size: it is square.
double PromptGlyphWidth(PromptKey key, double size);
void DrawPrompt(engine::Image* target, PromptKey key, double x, double y, double size);
// The glyph, a gap, then the label at the same size.
double PromptInlineWidth(PromptKey key, std::string_view label, double size);
void DrawPromptInline(engine::Image* target, PromptKey key, std::string_view label, double x, double y, double size,
                      engine::RGBA colour);

}  // namespace lq::menuservices
