// Making interface text fit: cutting it with "..", or shrinking its size.
#pragma once

#include <string_view>

namespace lq::ui {

// text when it fits maxWidth; else its longest prefix that fits with ".."
// after it, as a frame string (valid until the next crisp frame starts).
std::string_view TruncateUIText(std::string_view text, double maxWidth, double size);
// The same measured as vector-style text; the prefix keeps its letter case.
std::string_view TruncateTronText(std::string_view text, double maxWidth, double size);
// From size down in 0.5 steps, the first size above minimum whose width
// fits; minimum when none does.
double FitUIFontSize(std::string_view text, double maxWidth, double size, double minimum);
// Prepares the interface face's printable-ASCII glyphs at every size
// FitUIFontSize(…, size, minimum) can choose, so that a changing text that
// shrinks to a new size during play finds it ready.
void PrewarmFittedUIText(double size, double minimum);
// size shrunk in proportion so the text fits the box less 4 pixels; never
// enlarged.
double fitUITextSize(std::string_view text, double boxW, double boxH, double size);

}  // namespace lq::ui
