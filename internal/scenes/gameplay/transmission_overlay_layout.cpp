#include <algorithm>

#include "internal/scenes/gameplay/transmission_overlay.h"
#include "internal/ui/colors.h"
#include "internal/ui/easing.h"
#include "internal/ui/text_measure.h"

namespace lq::gameplay {
namespace {

constexpr ui::Color kWhite{255, 255, 255, 255};
constexpr ui::Color kCyan{0, 255, 255, 255};
constexpr double kBarkMargin = 18;
constexpr double kBarkPortraitScale = 0.26;

// Display-font line heights of the bark's header and prompt.
double headerLine(double s) { return 14 * s * 1.35; }
double promptLine(double s) { return 10 * s * 1.35; }

}  // namespace

double ariaBarkDesiredHeight(double uiScalePercent) {
  const double s = uiScalePercent / 100;
  const double body = std::max(450 * kBarkPortraitScale, 2 * 1.2 * 16 * s);
  return std::max(220.0, 14 + headerLine(s) + 8 + 10 + body + 8 + promptLine(s) + 10);
}

game::UIRect ariaBarkAreaIn(const game::UIRect& area, double uiScalePercent) {
  const double w = std::max(0.0, std::min(area.W - 2 * kBarkMargin, 760.0));
  const double bottom = area.Y + area.H - kBarkMargin;
  const double h = std::max(0.0, std::min(ariaBarkDesiredHeight(uiScalePercent), bottom - (area.Y + kBarkMargin)));
  return {area.X + area.W - w - kBarkMargin, bottom - h, w, h};
}

ariaBarkLayout ariaBarkLayoutFor(const game::UIRect& panel, double uiScalePercent) {
  const double s = uiScalePercent / 100;
  ariaBarkLayout l;
  l.X = panel.X, l.Y = panel.Y, l.W = panel.W, l.H = panel.H;
  l.PortraitScale = kBarkPortraitScale;
  l.HeaderY = l.Y + 14;
  l.HeaderSize = 14;
  l.RuleY = l.HeaderY + headerLine(s) + 8;
  l.PortraitX = l.X + 16;
  l.PortraitY = l.BodyY = l.RuleY + 10;
  l.BodyX = l.HeaderX = l.PortraitX + 300 * l.PortraitScale + 20;
  l.BodyW = std::max(0.0, l.X + l.W - 16 - l.BodyX - 10);
  l.FooterSize = 10;
  l.FooterY = l.Y + l.H - 10 - promptLine(s);
  l.BodyH = std::max(0.0, l.FooterY - 8 - l.BodyY);
  l.TextStyle = {.TextColor = ui::WithAlpha(kWhite, 230),
                 .AccentColor = kCyan,
                 .Size = 16,
                 .ShowScrollbar = true,
                 .ShowPageIndicator = true};
  return l;
}

textBox ariaOverlayTextBoxIn(const game::UIRect& area, double slide, bool bossActive, double uiScalePercent) {
  const double margin = std::min(0.1 * area.W, 120.0);
  const double tw = std::min(area.W - 2 * margin, 1000.0);
  const double cx = area.X + area.W / 2;
  // The portrait (450), the gap and equaliser under it (54) and 20 of space.
  const double top = area.Y + (bossActive ? 80 : 30) + slide + 524;
  const double y = top + 64;
  // Room below the text for the prompt; no objective lines in this build.
  const double reserve = 64;
  const double h = std::max(area.Y + area.H - y - reserve, 3 * 1.2 * 18 * uiScalePercent / 100);
  return {{cx - tw / 2, y, tw, h},
          {.TextColor = ui::WithAlpha(kWhite, 220),
           .AccentColor = kCyan,
           .Size = 18,
           .ShowScrollbar = true,
           .ShowPageIndicator = true}};
}

double overlayLineHeight(double size) { return ui::TextHeight(size); }

void layoutOverlayWordsInto(overlayWordLayout& into, std::span<const std::string_view> tokens, double maxWidth,
                            double size) {
  into.words.clear();
  into.width = maxWidth;
  into.size = size;
  into.count = std::ssize(tokens);
  const double line = overlayLineHeight(size);
  if (tokens.empty()) {
    into.height = 0;
    return;
  }
  const double space = ui::MeasureText(" ", size).first;
  double x = 0, y = 0;
  for (std::string_view token : tokens) {
    if (token == "\n" || token == "\n\n") {
      y += token == "\n" ? line : 2 * line;
      x = 0;
      continue;
    }
    const double w = ui::MeasureText(token, size).first;
    if (x > 0 && x + space + w > maxWidth) {
      y += line;
      x = 0;
    } else if (x > 0) {
      x += space;
    }
    into.words.push_back({token, x, y, w});
    x += w;
  }
  into.height = y + line;
}

std::pair<double, double> overlayCaretPosition(const overlayWordLayout& layout, double lineHeight, double originX,
                                               double originY, double maxWidth) {
  if (layout.words.empty()) return {originX, originY};
  const overlayWordPlacement& last = layout.words.back();
  double cx = last.X + last.W + 4, cy = last.Y;
  if (cx > maxWidth - 4) {
    cx = 0;
    cy = last.Y + lineHeight;
  }
  return {originX + cx, originY + cy};
}

double ariaOverlayEnterProgress(double timer) { return ui::EaseOutCubic(ui::Clamp01(timer / 0.12)); }

double ariaOverlayAlpha(double timer, double fadeTimer) {
  double a = ariaOverlayEnterProgress(timer);
  if (fadeTimer > 0) a *= 1 - fadeTimer / 0.3;
  return ui::Clamp01(a);
}

}  // namespace lq::gameplay
