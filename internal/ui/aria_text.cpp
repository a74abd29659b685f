#include "internal/ui/aria_text.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "internal/render/shapes/shapes.h"
#include "internal/ui/colors.h"
#include "internal/ui/surface.h"
#include "internal/ui/text_cache_arena.h"
#include "internal/ui/text_draw.h"
#include "internal/ui/text_measure.h"
#include "internal/ui/tronfont.h"

namespace lq::ui {
namespace {

wrappedTextLayout wrapIntoState(ARIATextViewportState& s, std::string_view text, double w, double size) {
  size_t used = 0;
  return wrapIntoSlots(s.layoutLines, text, w, size, used);
}

wrappedTextLayout ariaTextViewportLayout(std::string_view text, double width, ARIATextViewportState* state,
                                         const ARIATextStyle& style) {
  const double size = normalizeFontMetric(style.Size), w = normalizeFontMetric(width);
  if (state == nullptr) return getWrappedTextLayout(text, w, size);
  if (!text.empty() && isFrameString(text)) {
    state->layoutText.clear();
    state->layout = wrapIntoState(*state, text, w, size);
    return state->layout;
  }
  const int64_t wk = metricCacheKey(w), sk = metricCacheKey(size), scale = UIScalePercent();
  if (state->layoutText == text && state->layoutWidth == wk && state->layoutSize == sk && state->layoutScale == scale) {
    return state->layout;
  }
  state->layoutText.assign(text);
  state->layoutWidth = wk, state->layoutSize = sk, state->layoutScale = scale;
  state->layout = wrapIntoState(*state, state->layoutText, w, size);
  return state->layout;
}

double lineHeightOf(const wrappedTextLayout& l, const ARIATextStyle& style) {
  return l.lineHeight > 0 ? l.lineHeight : TextHeight(style.Size);
}

double ariaTextPageTextHeight(double h, const ARIATextStyle& style) {
  if (!style.ShowPageIndicator) return h;
  const double r = std::max(12.0, style.Size);
  return TextHeight(style.Size) + r >= h ? h : h - r;
}

int64_t linesPerPage(double h, double L, const ARIATextStyle& style) {
  return std::max<int64_t>(1, static_cast<int64_t>(std::floor(ariaTextPageTextHeight(h, style) / L)));
}

void drawARIATextScrollbar(engine::Image* target, double x, double y, double h, const ARIATextViewportMetrics& m,
                           Color accent) {
  if (h <= 0 || m.ContentHeight <= 0 || m.MaxScroll <= 0) return;
  SurfaceStyle track;
  track.Accent = WithAlpha(accent, 120);
  track.Fill = {5, 10, 20, 170};
  track.Depth = 3;
  DrawSurface(target, x, y, 4, h, track);
  const double t = std::min(std::max(m.ViewportHeight / m.ContentHeight * h, 24.0), h);
  const double f = std::clamp(m.ScrollOffset / m.MaxScroll, 0.0, 1.0);
  shapes::DrawGradientRect(target, x + 1, y + f * (h - t), 2, t, WithAlpha(BrightenColor(accent, 28), 190),
                           WithAlpha(accent, 190), WithAlpha(accent, 165), DimColorAlpha(accent, 2, 170));
}

}  // namespace

ARIATextStyle normalizeARIATextStyle(ARIATextStyle style) {
  if (style.Size <= 0) style.Size = 18;
  if (style.TextColor.A == 0) style.TextColor = {255, 255, 255, 255};
  if (style.AccentColor.A == 0) style.AccentColor = {0, 255, 255, 255};
  return style;
}

ARIATextViewportMetrics MeasureARIATextViewport(std::string_view text, double w, double h,
                                                ARIATextViewportState* state, int, const ARIATextStyle& raw) {
  const ARIATextStyle style = normalizeARIATextStyle(raw);
  ARIATextViewportMetrics m;
  if (w <= 0 || h <= 0) {
    if (state != nullptr) state->ScrollOffset = 0, state->Page = 0;
    return m;
  }
  const auto l = ariaTextViewportLayout(text, w, state, style);
  m.ContentHeight = std::max(0.0, l.totalHeight);
  m.MaxScroll = std::max(0.0, m.ContentHeight - h);
  const int64_t n = linesPerPage(h, lineHeightOf(l, style), style);
  const int64_t lines = static_cast<int64_t>(l.lines.size());
  m.PageCount = lines == 0 ? 1 : std::max<int64_t>(1, (lines + n - 1) / n);
  if (state != nullptr) {
    state->ScrollOffset = std::clamp(state->ScrollOffset, 0.0, m.MaxScroll);
    state->Page = std::clamp<int64_t>(state->Page, 0, m.PageCount - 1);
    m.ScrollOffset = state->ScrollOffset;
    m.Page = state->Page;
  }
  m.ViewportHeight = h;
  m.Overflowing = m.ContentHeight > h + 0.5;
  return m;
}

bool ARIATextHasNextPage(std::string_view text, double w, double h, ARIATextViewportState* state,
                         const ARIATextStyle& style) {
  const auto m = MeasureARIATextViewport(text, w, h, state, ARIATextPagedMode, style);
  return m.Page + 1 < m.PageCount;
}

bool AdvanceARIATextPage(std::string_view text, double w, double h, ARIATextViewportState* state,
                         const ARIATextStyle& style) {
  if (state == nullptr || !ARIATextHasNextPage(text, w, h, state, style)) return false;
  ++state->Page;
  return true;
}

void ScrollARIATextViewport(std::string_view text, double w, double h, ARIATextViewportState* state, double delta,
                            const ARIATextStyle& style) {
  if (state == nullptr || delta == 0) return;
  state->ScrollOffset += delta;
  MeasureARIATextViewport(text, w, h, state, ARIATextScrollMode, style);
}

ARIATextViewportMetrics DrawARIATextViewport(engine::Image* target, std::string_view text, double x, double y,
                                             double w, double h, ARIATextViewportState* state, int mode,
                                             const ARIATextStyle& raw) {
  const ARIATextStyle style = normalizeARIATextStyle(raw);
  const auto m = MeasureARIATextViewport(text, w, h, state, mode, style);
  if (target == nullptr || text.empty() || w <= 0 || h <= 0) return m;
  const auto l = ariaTextViewportLayout(text, w, state, style);
  const double L = lineHeightOf(l, style);
  const size_t count = l.lines.size();
  size_t first = 0, last = count;
  double origin = y;
  if (mode == ARIATextPagedMode) {
    const int64_t n = linesPerPage(h, L, style);
    first = std::min(count, static_cast<size_t>(m.Page * n));
    last = std::min(count, first + static_cast<size_t>(n));
  } else if (mode == ARIATextScrollMode) {
    origin = y - m.ScrollOffset;
  }
  for (size_t i = first; i < last; ++i) {
    const double top = origin + static_cast<double>(i - first) * L;
    if (l.lines[i].empty() || !(top + L > y && top < y + h)) continue;
    DrawUITextSized(target, l.lines[i], static_cast<int>(x), static_cast<int>(std::trunc(top)), style.Size,
                    style.TextColor);
  }
  if (mode == ARIATextScrollMode && m.Overflowing && style.ShowScrollbar) {
    drawARIATextScrollbar(target, x + w + 8, y, h, m, style.AccentColor);
  }
  if (mode == ARIATextPagedMode && m.PageCount > 1 && style.ShowPageIndicator) {
    const double s = std::max(9.0, style.Size - 4);
    const std::string_view label = ariaPageIndicatorLabel(m.Page + 1, m.PageCount);
    const double lw = MeasureText(label, s).first;
    DrawUITextSized(target, label, static_cast<int>(x + w - lw), static_cast<int>(y + h - s - 2), s,
                    WithAlpha(style.AccentColor, 180));
  }
  return m;
}

std::string_view ariaPageIndicatorLabel(int64_t page, int64_t count) {
  char buf[48];
  const auto n = fmt::format_to_n(buf, sizeof buf, "PAGE {}/{}", page, count).size;
  return FrameString({buf, std::min(n, sizeof buf)});
}

}  // namespace lq::ui
