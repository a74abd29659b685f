// Interface text at a position, centred, in a box, wrapped, or as a
// gradient. Positions are the top-left of the line box in reference pixels
// (whole pixels where the signature takes integers); sizes are nominal.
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
void DrawUITextCentered(engine::Image* target, std::string_view text, int cx, int cy, Color c);
void DrawUITextCenteredSized(engine::Image* target, std::string_view text, int cx, int cy, double size, Color c);
// Centred in the box, shrunk from 18 (or size) to fit it less 4 pixels.
void DrawUITextInBox(engine::Image* target, std::string_view text, double x, double y, double w, double h, Color c);
void DrawUITextInBoxSized(engine::Image* target, std::string_view text, double x, double y, double w, double h,
                          double size, Color c);
void DrawUITextGradientSized(engine::Image* target, std::string_view text, int x, int y, double size, Color from,
                             Color to);

// Each non-empty wrapped line at whole pixels; returns the height used.
double DrawUITextWrapped(engine::Image* target, std::string_view text, double x, double y, double maxWidth,
                         double size, Color c);
// Each line centred in the box, the block centred vertically.
void DrawUITextWrappedCentered(engine::Image* target, std::string_view text, double x, double y, double w, double h,
                               double size, Color c);
// At most maxLines lines; the last drawn one cut with ".." when more
// follow and it overflows. Returns lines drawn × line height.
double DrawUITextWrappedMaxLines(engine::Image* target, std::string_view text, double x, double y, double maxWidth,
                                 double size, Color c, int maxLines);

}  // namespace lq::ui
