#include "internal/ui/text_fit.h"

#include "base/utf8.h"
#include "internal/ui/prepared_text.h"
#include "internal/ui/text_cache_arena.h"
#include "internal/ui/text_measure.h"
#include "internal/ui/tron_text.h"

namespace lq::ui {
namespace {

constexpr std::string_view kEllipsis = "..";

template <typename Measure>
std::string_view truncate(std::string_view text, double maxWidth, Measure&& width) {
  if (text.empty() || maxWidth <= 0 || width(text) <= maxWidth) return text;
  const double ellipsis = width(kEllipsis);
  size_t cut = 0;
  for (size_t e = 0; e < text.size();) {
    e += base::DecodeRune(text.substr(e)).width;
    if (width(text.substr(0, e)) + ellipsis > maxWidth) break;
    cut = e;
  }
  if (cut == 0) return kEllipsis;
  return frameStringJoin(text.substr(0, cut), kEllipsis);
}

// The fitter's candidate sizes, largest first: from size down in 0.5 steps
// while above minimum, then minimum. Stops at the first size fits accepts.
template <typename Fits>
double firstFittingSize(double size, double minimum, Fits&& fits) {
  for (double s = size; s > minimum; s -= 0.5) {
    if (fits(s)) return s;
  }
  return minimum;
}

}  // namespace

std::string_view TruncateUIText(std::string_view text, double maxWidth, double size) {
  return truncate(text, maxWidth, [size](std::string_view t) { return MeasureText(t, size).first; });
}

std::string_view TruncateTronText(std::string_view text, double maxWidth, double size) {
  return truncate(text, maxWidth, [size](std::string_view t) { return MeasureTronText(t, size); });
}

double FitUIFontSize(std::string_view text, double maxWidth, double size, double minimum) {
  if (text.empty() || maxWidth <= 0) return size;
  return firstFittingSize(size, minimum, [&](double s) { return MeasureText(text, s).first <= maxWidth; });
}

void PrewarmFittedUIText(double size, double minimum) {
  const double last = firstFittingSize(size, minimum, [](double s) {
    PrewarmNumericUIText(std::span(&s, 1));
    return false;
  });
  PrewarmNumericUIText(std::span(&last, 1));
}

double fitUITextSize(std::string_view text, double boxW, double boxH, double size) {
  const auto [w, h] = MeasureText(text, size);
  double f = 1;
  if (boxW - 4 > 0 && w > boxW - 4) f = (boxW - 4) / w;
  if (boxH - 4 > 0 && h * f > boxH - 4) f = (boxH - 4) / h;
  return f < 1 ? size * f : size;
}

}  // namespace lq::ui
