#include "internal/ui/text_draw.h"

#include <algorithm>
#include <cmath>

#include "internal/ui/crisp_text.h"
#include "internal/ui/text_fit.h"
#include "internal/ui/text_measure.h"
#include "internal/ui/text_wrap.h"
#include "internal/ui/tronfont.h"

namespace lq::ui {
namespace {

double whole(double v) { return std::trunc(v); }

}  // namespace

void DrawUIText(engine::Image* target, std::string_view text, int x, int y, Color c) {
  DrawUITextSized(target, text, x, y, kDefaultUITextSize, c);
}

void DrawUITextSized(engine::Image* target, std::string_view text, int x, int y, double size, Color c) {
  drawUITextTwinned(target, text, x, y, size, c);
}

void DrawUITextCentered(engine::Image* target, std::string_view text, int cx, int cy, Color c) {
  DrawUITextCenteredSized(target, text, cx, cy, kDefaultUITextSize, c);
}

void DrawUITextCenteredSized(engine::Image* target, std::string_view text, int cx, int cy, double size, Color c) {
  if (text.empty()) return;
  const auto [w, h] = MeasureText(text, size);
  drawUITextTwinned(target, text, cx - w / 2, cy - h / 2, size, c);
}

void DrawUITextInBox(engine::Image* target, std::string_view text, double x, double y, double w, double h, Color c) {
  DrawUITextInBoxSized(target, text, x, y, w, h, kDefaultUITextSize, c);
}

void DrawUITextInBoxSized(engine::Image* target, std::string_view text, double x, double y, double w, double h,
                          double size, Color c) {
  if (text.empty()) return;
  const double fitted = fitUITextSize(text, w, h, size);
  const auto [tw, th] = MeasureText(text, fitted);
  drawUITextTwinned(target, text, x + (w - tw) / 2, y + (h - th) / 2, fitted, c);
}

void DrawUITextGradientSized(engine::Image* target, std::string_view text, int x, int y, double size, Color from,
                             Color to) {
  from = AccessibleTextColor(from);
  to = AccessibleTextColor(to);
  if (queueReadableUITextGradient(target, text, x, y, size, from, to)) return;
  drawUITextGradientRaw(target, text, x, y, size, from, to);
}

double DrawUITextWrapped(engine::Image* target, std::string_view text, double x, double y, double maxWidth,
                         double size, Color c) {
  if (text.empty()) return 0;
  const auto layout = getWrappedTextLayout(text, maxWidth, size);
  double cy = y;
  for (std::string_view line : layout.lines) {
    if (!line.empty()) drawUITextTwinned(target, line, whole(x), whole(cy), size, c);
    cy += layout.lineHeight;
  }
  return cy - y;
}

void DrawUITextWrappedCentered(engine::Image* target, std::string_view text, double x, double y, double w, double h,
                               double size, Color c) {
  if (text.empty() || w <= 0 || h <= 0) return;
  const auto layout = getWrappedTextLayout(text, w, size);
  double cy = y + (h - layout.totalHeight) / 2;
  for (std::string_view line : layout.lines) {
    const double lw = MeasureText(line, size).first;
    drawUITextTwinned(target, line, whole(x + (w - lw) / 2), whole(cy), size, c);
    cy += layout.lineHeight;
  }
}

double DrawUITextWrappedMaxLines(engine::Image* target, std::string_view text, double x, double y, double maxWidth,
                                 double size, Color c, int maxLines) {
  if (text.empty() || maxLines < 1) return 0;
  const auto layout = getWrappedTextLayout(text, maxWidth, size);
  const size_t n = std::min(static_cast<size_t>(maxLines), layout.lines.size());
  double cy = y;
  for (size_t i = 0; i < n; ++i) {
    std::string_view line = layout.lines[i];
    if (i + 1 == n && layout.lines.size() > n) line = TruncateUIText(line, maxWidth, size);
    if (!line.empty()) drawUITextTwinned(target, line, whole(x), whole(cy), size, c);
    cy += layout.lineHeight;
  }
  return static_cast<double>(n) * layout.lineHeight;
}

}  // namespace lq::ui
