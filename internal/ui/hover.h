// Is the pointer over this rectangle? The test reads the live cursor (not
// the tick's snapshot), with a process-wide switch that turns hover off
// while a modal view holds the focus; and the text button built on it.
#pragma once

#include <string_view>
#include <utility>

#include "internal/ui/surface_rect.h"
#include "internal/ui/text_accessibility.h"

namespace engine {
class Image;
}

namespace lq::ui {

bool IsHovered(double x, double y, double w, double h);
// Swaps the flag and returns its previous value, so suppressions nest.
bool SetHoverInteractionsSuppressed(bool suppressed);
bool HoverInteractionsSuppressed();

// A window position in layout pixels as reference pixels (unchanged while
// the layout scale is 0).
std::pair<double, double> cursorReference(int64_t x, int64_t y);
// Edges included.
bool pointInRect(double px, double py, double x, double y, double w, double h);

// A raised button sized to its label; returns (width, height).
std::pair<double, double> DrawTextButtonSized(engine::Image* dst, std::string_view label, double x, double y,
                                              double size, double margin, Color fill, Color text, Color accent);
std::pair<double, double> DrawTextButtonSizedWithMinWidth(engine::Image* dst, std::string_view label, double x,
                                                          double y, double size, double margin, double minWidth,
                                                          Color fill, Color text, Color accent);
std::pair<double, double> MeasureButtonSized(std::string_view label, double size, double margin);
SurfaceRect drawTextButtonSurface(engine::Image* dst, double x, double y, double w, double h, Color fill,
                                  Color accent);

}  // namespace lq::ui
