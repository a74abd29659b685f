// Measuring interface text before drawing it. Sizes are nominal reference
// sizes; the UI scale is applied inside. Printable ASCII is measured by
// multiplication; other text from the prepared texts or a bounded cache.
#pragma once

#include <string_view>
#include <utility>

namespace lq::ui {

// (width, height) in reference pixels of one line at size × UI scale.
std::pair<double, double> MeasureText(std::string_view text, double size);
// MeasureText at the default size 18.
std::pair<double, double> MeasureUIText(std::string_view text);
// The line height of interface text: 1.2 × the effective size.
double TextHeight(double size);

}  // namespace lq::ui
