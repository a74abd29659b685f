// ZAVO's transmission on screen: the full panel over the play area (her
// portrait's place, the link header, a scanline row, the typed text with a
// sweep band and a caret, and the continue prompt) or the compact bark in the
// lower right. Both slide and fade in over 0.12 s and fade out over 0.3 s.
// The portrait itself is only requested here; the overlay pass draws it.
#include <cmath>

#include "engine/input.h"
#include "internal/render/shapes/shapes.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/ui/colors.h"
#include "internal/ui/crisp_text.h"
#include "internal/ui/surface.h"
#include "internal/ui/text_accessibility.h"
#include "internal/ui/text_cache_arena.h"
#include "internal/ui/text_draw.h"
#include "internal/ui/text_fit.h"
#include "internal/ui/text_measure.h"
#include "internal/ui/tron_text.h"

namespace lq::gameplay {
namespace {

constexpr ui::Color kWhite{255, 255, 255, 255};
constexpr ui::Color kCyan{0, 255, 255, 255};
constexpr std::string_view kScanlineGlyphs = "=-~+*:.|#01";
constexpr double kTextSize = 18;

// A base alpha scaled by the overlay's alpha, truncated.
std::uint8_t faded(double base, double a) { return static_cast<std::uint8_t>(base * a); }

double uiScale() { return static_cast<double>(ui::UIScalePercent()); }

}  // namespace

void Scene::drawAriaOverlay(engine::Image* target) {
  if (!comms.active) return;
  const double eased = ariaOverlayEnterProgress(comms.timer);
  const double a = ariaOverlayAlpha(comms.timer, comms.fadeTimer);
  if (a <= 0) return;
  if (usesCompactAriaBark()) return drawAriaCombatBark(target, a);
  const game::UIRect area = ariaOverlayArea();
  ui::FlushReadableRegion(target, area.X, area.Y, area.W, area.H);
  drawAriaOverlayContent(target, area, a, eased, 14 * (1 - eased));
}

void Scene::drawAriaOverlayContent(engine::Image* target, const game::UIRect& area, double a, double eased,
                                   double slide) {
  ui::SurfaceStyle panel;
  panel.Accent = ui::WithAlpha(kCyan, faded(150, a));
  panel.Fill = {2, 4, 12, faded(160, a)};
  panel.Kind = ui::SurfaceFloating;
  panel.Edge = ui::SurfaceEdgeLeft;
  panel.Depth = 5;
  panel.Time = time;
  panel.Static = true;
  ui::DrawSurface(target, area.X, area.Y, area.W, area.H, panel);

  const double cx = area.X + area.W / 2;
  const double top = area.Y + (boss.active != nullptr ? 80 : 30) + slide;
  comms.portraitRequested = true;
  comms.portraitX = cx - 150;
  comms.portraitY = top;
  comms.portraitScale = 1;
  const double yh = top + 524;

  const double w1 = ui::MeasureTronText("ZAVO // ", 16), w2 = ui::MeasureTronText("RESONANCE LINK ACTIVE", 16);
  const double hx = cx - (w1 + w2) / 2;
  ui::DrawTronText(target, "ZAVO // ", hx, yh, 16, ui::WithAlpha(kWhite, faded(220, a)), 1);
  ui::DrawTronText(target, "RESONANCE LINK ACTIVE", hx + w1, yh, 16, ui::WithAlpha(kCyan, faded(220, a)), 1);
  if (eased > 0) {
    shapes::DrawLine(target, cx - 150, yh + 24, cx - 150 + 300 * eased, yh + 24, 1, ui::WithAlpha(kCyan, faded(80, a)));
  }
  drawScanlineRow(target, cx, yh + 40, a);

  textBox box = ariaOverlayTextBoxIn(area, slide, boss.active != nullptr, uiScale());
  box.style.TextColor = ui::WithAlpha(kWhite, faded(220, a));
  const game::UIRect& r = box.rect;
  const overlayWordLayout& full = cachedOverlayWordLayout(comms.fullLayout, std::ssize(comms.words), r.W);
  const overlayWordLayout& shown = cachedOverlayWordLayout(comms.revealedLayout, comms.wordIdx, r.W);
  const ui::ARIATextViewportMetrics m = ui::DrawARIATextViewport(target, overlayVisibleText(), r.X, r.Y, r.W, r.H,
                                                                 &comms.viewport, ui::ARIATextScrollMode, box.style);
  // A band sweeps the text at 220 pixels a second.
  const double h2 = std::min(std::max(full.height, kTextSize), r.H);
  if (h2 > 0) {
    const double bx = (r.X - 40) + std::fmod(comms.timer * 220, r.W + 80);
    shapes::DrawRect(target, bx, r.Y - 4, 24, h2 + 8, ui::WithAlpha(kCyan, faded(14, a)));
    shapes::DrawLine(target, bx + 24, r.Y - 4, bx + 24, r.Y + h2 + 4, 1, ui::WithAlpha(kCyan, faded(28, a)));
  }
  const double line = overlayLineHeight(kTextSize);
  if (wordsStillTyping() && !m.Overflowing) {
    const auto [kx, ky] = overlayCaretPosition(shown, line, r.X, r.Y, r.W);
    const double blink = 0.5 + 0.5 * std::sin(9 * time);
    shapes::DrawRect(target, kx, ky + 2, 2, std::max(line - 4, 10.0),
                     ui::WithAlpha(kCyan, static_cast<std::uint8_t>(90 + 90 * blink * a)));
  }
  if (!wordsStillTyping() && comms.fadeTimer == 0) {
    std::string_view prompt = "[CLICK / ENTER / SPACE] CONTINUE";
    if (gamepadDrivesCursor() && actions != nullptr) {
      commsText.assign("[");
      appendGamepadActionLabel(commsText, GameAction::Confirm, "CONFIRM");
      commsText += "] CONTINUE";
      prompt = ui::FrameString(commsText);
    }
    const double pulse = 0.5 + 0.5 * std::sin(2.5 * time);
    ui::DrawTronText(target, prompt, cx - ui::MeasureTronText(prompt, 12) / 2, r.Y + r.H + 24, 12,
                     ui::WithAlpha(kCyan, static_cast<std::uint8_t>(faded(200, a) * pulse)), 1);
  }
}

// Fifty characters that change at most every 0.08 s of the line's clock,
// drawn from the cosmetic random source.
void Scene::drawScanlineRow(engine::Image* target, double cx, double y, double a) {
  if (!comms.scanlineReady || comms.timer - comms.scanlineStamp > 0.08) {
    for (char& c : comms.scanline) {
      c = kScanlineGlyphs[static_cast<std::size_t>(visualRNG.Intn(std::ssize(kScanlineGlyphs)))];
    }
    comms.scanlineReady = true;
    comms.scanlineStamp = comms.timer;
  }
  const std::string_view row = ui::FrameString({comms.scanline.data(), comms.scanline.size()});
  const double w = ui::MeasureText(row, 11).first;
  ui::DrawUITextSized(target, row, static_cast<int>(cx - w / 2), static_cast<int>(y), 11,
                      ui::WithAlpha(kCyan, faded(120, a)));
}

const overlayWordLayout& Scene::cachedOverlayWordLayout(overlayWordLayout& cache, std::int64_t count, double width) {
  const std::int64_t n = std::clamp<std::int64_t>(count, 0, std::ssize(comms.words));
  if (cache.count != n || cache.width != width || cache.size != kTextSize) {
    layoutOverlayWordsInto(cache, std::span(comms.words).first(static_cast<std::size_t>(n)), width, kTextSize);
  }
  return cache;
}

void Scene::drawAriaCombatBark(engine::Image* target, double a) {
  ariaBarkLayout l = computeAriaBarkLayout();
  if (l.W <= 0 || l.H <= 0) return;
  ui::FlushReadableRegion(target, l.X - 4, l.Y - 4, l.W + 13, l.H + 14);
  const bool pad = gamepadDrivesCursor();
  std::uint8_t st = pad ? ui::SurfaceFocused : ui::SurfaceNormal;
  if (pointerHovered(l.X, l.Y, l.W, l.H)) {
    st = pad ? ui::SurfaceFocused : ui::SurfaceHover;
    if (engine::IsMouseButtonPressed(engine::MouseButtonLeft)) st = ui::SurfacePressed;
  }
  ui::SurfaceStyle panel;
  panel.Accent = ui::WithAlpha(kCyan, faded(235, a));
  panel.Fill = {2, 7, 16, faded(228, a)};
  panel.Kind = ui::SurfaceFloating;
  panel.State = static_cast<ui::SurfaceState>(st);
  panel.Edge = ui::SurfaceEdgeLeft;
  panel.Depth = 5;
  panel.Time = time;
  const ui::SurfaceRect c = ui::DrawSurface(target, l.X, l.Y, l.W, l.H, panel);
  // A pressed panel carries its contents with it.
  const double dx = c.X - l.X, dy = c.Y - l.Y;
  comms.portraitRequested = true;
  comms.portraitX = l.PortraitX + dx;
  comms.portraitY = l.PortraitY + dy;
  comms.portraitScale = l.PortraitScale;
  ui::DrawTronText(target, "ZAVO // LIVE COMMS", l.HeaderX + dx, l.HeaderY + dy, l.HeaderSize,
                   ui::WithAlpha(kCyan, faded(235, a)), 1);
  shapes::DrawLine(target, l.HeaderX + dx, l.RuleY + dy, l.X + l.W - 16 + dx, l.RuleY + dy, 1,
                   ui::WithAlpha(kCyan, faded(70, a)));
  ui::ARIATextStyle style = l.TextStyle;
  style.TextColor.A = faded(235, a);
  style.AccentColor.A = faded(255, a);
  ui::DrawARIATextViewport(target, overlayVisibleText(), l.BodyX + dx, l.BodyY + dy, l.BodyW, l.BodyH, &comms.viewport,
                           ui::ARIATextScrollMode, style);
  if (wordsStillTyping() || comms.fadeTimer != 0) return;
  std::string_view prompt = "CLICK COMMS OR PRESS ENTER TO DISMISS";
  if (pad && actions != nullptr) {
    commsText.clear();
    appendGamepadActionLabel(commsText, GameAction::Confirm, "CONFIRM");
    commsText += "  DISMISS";
    prompt = ui::FrameString(commsText);
  }
  ui::DrawTronText(target, ui::TruncateTronText(prompt, l.BodyW, l.FooterSize), l.BodyX + dx, l.FooterY + dy,
                   l.FooterSize, ui::WithAlpha(kCyan, faded(165, a)), 1);
}

}  // namespace lq::gameplay
