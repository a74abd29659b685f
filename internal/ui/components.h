// Building blocks drawn from the surface material: cards, information
// cards, section headers, scrollbars, progress bars and accent buttons.
#pragma once

#include <array>
#include <string_view>

#include "internal/ui/surface_rect.h"

#include "internal/ui/text_accessibility.h"

namespace engine {
class Image;
}

namespace lq::ui {

// Card states: 0 normal, 1 hovered, 2 selected (with a focus frame), 3 sealed.
void DrawCard(engine::Image* dst, double x, double y, double w, double h, Color accent, int state);
void DrawCardAnimated(engine::Image* dst, double x, double y, double w, double h, Color accent, int state,
                      double time);
void drawCardSurface(engine::Image* dst, double x, double y, double w, double h, Color accent, int state,
                     double time);
void DrawInfoCard(engine::Image* dst, double x, double y, double w, double h, Color accent, Color fill);
// A centred display-text title between two rules; returns where the content
// below it starts.
double DrawSectionHeader(engine::Image* dst, std::string_view title, double cx, double y, double width, Color c);
void DrawScrollbar(engine::Image* dst, double x, double y, double w, double h, double offset, double maxScroll,
                   double contentHeight, double visibleHeight);
void DrawProgressBar(engine::Image* dst, double x, double y, double w, double h, Color c, double fraction);
// The filled part of a gauge inside its track's content rectangle: a
// gradient (corners top-left, top-right, bottom-left, bottom-right) half a
// pixel inside, and a bright leading edge once it is wider than a pixel.
void drawGaugeFill(engine::Image* dst, const SurfaceRect& r, double fraction, const std::array<Color, 4>& corners,
                   Color edge);
void DrawAccentButton(engine::Image* dst, std::string_view label, double x, double y, double w, double h,
                      Color accent, bool hovered, bool disabled);

}  // namespace lq::ui
