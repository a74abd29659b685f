// The post-run report's frame: backdrop, panel with its wells, header, tab
// strip, the active tab, and the footer with its action buttons; and the
// widgets every tab is made of (cards, scrollbars, empty states). Every alpha
// is its base value times the report's fade, truncated.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/input.h"
#include "engine/internal/ui/image.h"
#include "internal/game/layout.h"
#include "internal/gscale/gscale.h"
#include "internal/game/screen.h"
#include "internal/input/gamepad.h"
#include "internal/scenes/gameplay/draw_ui_endscreen.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/ui/colors.h"
#include "internal/ui/components.h"
#include "internal/ui/crisp_text.h"
#include "internal/ui/prompts/prompts.h"
#include "internal/ui/surface.h"
#include "internal/ui/text_accessibility.h"
#include "internal/ui/text_draw.h"
#include "internal/ui/text_fit.h"
#include "internal/ui/text_measure.h"
#include "internal/ui/tron_text.h"
#include "internal/ui/tronfont.h"

namespace lq::gameplay {
namespace {

using ui::Color;

constexpr Color kWellAccent{60, 100, 140, 255};
constexpr Color kWellFace{25, 30, 35, 255};
constexpr Color kMuted{180, 180, 200, 255};
constexpr Color kLabel{150, 170, 200, 255};
constexpr Color kWhite{255, 255, 255, 255};

std::string_view footerHint(endScreenTab tab) {
  switch (tab) {
    case endScreenTab::Towers:
    case endScreenTab::Breaches:
      return "TAB / LB-RB  CHANGE PAGE    LEFT/RIGHT  SWITCH PANE    UP/DOWN  SELECT";
    case endScreenTab::Timeline:
      return "TAB / LB-RB  CHANGE PAGE    UP/DOWN  SELECT TYPE";
    default:
      return "TAB / LB-RB  CHANGE PAGE    UP/DOWN  SCROLL";
  }
}

// The input-prompt glyph of a footer shortcut, or -1 for a shortcut drawn
// as text.
int shortcutGlyph(std::string_view shortcut) {
  if (shortcut == "[ENTER]" || shortcut == "[Enter]") return prompts::ActionConfirm;
  if (shortcut == "[ESC]") return prompts::ActionBack;
  if (shortcut == "[R]") return prompts::ActionRetry;
  if (shortcut == "[N]") return prompts::ActionNext;
  return -1;
}

}  // namespace

std::uint8_t fadeAlpha(double base, double fade) {
  const double a = std::floor(base * fade);
  return static_cast<std::uint8_t>(std::clamp(a, 0.0, 255.0));
}

Color fadeColor(Color c, double base, double fade) { return {c.R, c.G, c.B, fadeAlpha(base, fade)}; }

std::pair<Color, Color> endScreenActionColors(endScreenActionAccent accent, double fade) {
  Color face{60, 80, 100, 255}, edge{100, 150, 200, 255};
  switch (accent) {
    case endScreenActionAccent::Green: face = {20, 80, 40, 255}, edge = {50, 200, 100, 255}; break;
    case endScreenActionAccent::Cyan: face = {20, 80, 100, 255}, edge = {50, 200, 255, 255}; break;
    case endScreenActionAccent::Red: face = {40, 20, 25, 255}, edge = {200, 60, 60, 255}; break;
    case endScreenActionAccent::Rogue: face = {30, 40, 50, 255}, edge = {0, 255, 100, 255}; break;
    default: break;
  }
  return {fadeColor(face, 210, fade), fadeColor(edge, 255, fade)};
}

double fitEndScreenTronSize(std::string_view text, double maxW, double maxH, double preferred, double minimum) {
  auto fits = [&](double s) { return ui::MeasureTronText(text, s) <= maxW && ui::TronTextHeight(s) <= maxH; };
  if (minimum > preferred) minimum = preferred;
  for (double s = preferred; s > minimum; s -= 0.5) {
    if (fits(s)) return s;
  }
  for (double s = minimum; s > 4; s -= 0.5) {
    if (fits(s)) return s;
  }
  return 4;
}

endScreenMetricStack computeEndScreenMetricStack(const endScreenRect& r, std::string_view label,
                                                 std::string_view value, double padX, double padY, double gap,
                                                 double labelPreferred, double labelMinimum, double valuePreferred,
                                                 double valueMinimum) {
  labelMinimum = std::min(labelMinimum, labelPreferred);
  valueMinimum = std::min(valueMinimum, valuePreferred);
  const double innerW = std::max(0.0, r.W - 2 * padX), innerH = std::max(0.0, r.H - 2 * padY);
  endScreenMetricStack m;
  m.labelSize = ui::FitUIFontSize(label, innerW, labelPreferred, labelMinimum);
  m.valueSize = fitEndScreenTronSize(value, innerW, innerH, valuePreferred, valueMinimum);
  std::tie(m.labelW, m.labelH) = ui::MeasureText(label, m.labelSize);
  m.valueW = ui::MeasureTronText(value, m.valueSize);
  m.valueH = ui::TronTextHeight(m.valueSize);
  while (gap + m.labelH + m.valueH > innerH) {
    const bool labelRoom = m.labelSize > labelMinimum, valueRoom = m.valueSize > valueMinimum;
    if (!labelRoom && !valueRoom) break;
    if (labelRoom) {
      m.labelSize -= 0.5;
      std::tie(m.labelW, m.labelH) = ui::MeasureText(label, m.labelSize);
    }
    if (gap + m.labelH + m.valueH > innerH && m.valueSize > valueMinimum) {
      m.valueSize -= 0.5;
      m.valueW = ui::MeasureTronText(value, m.valueSize);
      m.valueH = ui::TronTextHeight(m.valueSize);
    }
  }
  const double top = r.Y + (r.H - (gap + m.labelH + m.valueH)) / 2;
  m.labelX = r.X + (r.W - m.labelW) / 2;
  m.labelY = top;
  m.valueX = r.X + (r.W - m.valueW) / 2;
  m.valueY = top + m.labelH + gap;
  return m;
}

double endScreenOutlineInset(double lineWidth) {
  return gscale::Unscale(0.5 * std::max(1.0, gscale::S(lineWidth)) + 1);
}

// A view of the target limited to r in the target's own coordinates, or the
// target itself when r covers none of it. One view serves the report: it is
// drawn on the game thread only.
engine::Image* endScreenClipImage(engine::Image* target, const endScreenRect& r) {
  if (target == nullptr || !(r.W > 0) || !(r.H > 0)) return target;
  const double s = gscale::LayoutScale();
  auto px = [](double v) { return static_cast<std::int64_t>(v == v ? std::clamp(v, -1.0e9, 1.0e9) : 0.0); };
  const engine::image::Rectangle rect =
      engine::image::Rect(px(std::floor(r.X * s)), px(std::floor(r.Y * s)), px(std::ceil((r.X + r.W) * s)),
                          px(std::ceil((r.Y + r.H) * s)));
  static engine::ImageView view;
  engine::Image* clipped = target->SubImageInto(&view, rect);
  return clipped != nullptr ? clipped : target;
}

void Scene::drawEndScreen(engine::Image* target, std::string_view title, shapes::Color accent, double fade) {
  drawTabbedEndScreen(target, title, accent, fade);
}

void Scene::drawTabbedEndScreen(engine::Image* target, std::string_view title, shapes::Color accent, double fade) {
  ui::FlushReadableLayer(target);
  if (!endScreen.tabs.initialized) endScreen.tabs.initialize();
  normalizeEndScreenTab();
  const std::span<const endScreenAction> actionList = endScreenAvailableActions();
  const endScreenSafeLayout l = currentEndScreenLayout(static_cast<std::int64_t>(actionList.size()));
  shapes::DrawRect(target, 0, 0, static_cast<double>(game::RefWidth), static_cast<double>(game::RefHeight),
                   {0, 0, 10, fadeAlpha(220, fade)});
  drawTabbedEndScreenShell(target, accent, fade, l);
  drawTabbedEndScreenHeader(target, title, accent, fade, l);
  drawTabbedEndScreenTabs(target, accent, fade, l);
  switch (endScreen.tabs.activeTab) {
    case endScreenTab::Towers:
    case endScreenTab::Timeline:
    case endScreenTab::Breaches:
      drawTabbedEndScreenPlaceholder(target, endScreen.tabs.activeTab, accent, fade, l);
      break;
    case endScreenTab::Progress:
      drawTabbedEndScreenProgress(target, accent, fade, l);
      break;
    default:
      drawTabbedEndScreenOverview(target, accent, fade, l);
      break;
  }
  drawTabbedEndScreenFooter(target, actionList, accent, fade, l);
}

void Scene::drawTabbedEndScreenShell(engine::Image* target, shapes::Color accent, double fade,
                                     const endScreenSafeLayout& l) {
  const ui::SurfaceStyle panel{.Accent = fadeColor(accent, 230, fade), .Fill = {10, 15, 25, fadeAlpha(246, fade)},
                               .Kind = ui::SurfaceFloating, .State = ui::SurfaceNormal, .Edge = ui::SurfaceEdgeTop,
                               .Depth = 5, .Time = time};
  ui::DrawSurface(target, l.panel.X, l.panel.Y, l.panel.W, l.panel.H, panel);
  const ui::SurfaceStyle well{.Accent = fadeColor(kWellAccent, 150, fade), .Fill = fadeColor(kWellFace, 185, fade),
                              .Kind = ui::SurfaceRecessed, .State = ui::SurfaceNormal, .Edge = ui::SurfaceEdgeLeft,
                              .Depth = 3, .Time = time};
  for (const endScreenRect* r : {&l.header, &l.content, &l.footer}) {
    ui::DrawSurface(target, r->X, r->Y, r->W, r->H, well);
  }
}

void Scene::drawTabbedEndScreenTabs(engine::Image* target, shapes::Color accent, double fade,
                                    const endScreenSafeLayout& l) {
  const std::span<const endScreenTab> visible = endScreenVisibleTabs();
  const auto n = static_cast<std::int64_t>(visible.size());
  const bool held = engine::IsMouseButtonPressed(engine::MouseButtonLeft);
  const auto [px, py] = endScreenPointer();
  for (std::int64_t i = 0; i < n; ++i) {
    const endScreenTab tab = visible[static_cast<std::size_t>(i)];
    const endScreenRect r = endScreenVisibleTabRect(l.tabStrip, i, n);
    const bool hovered = r.Contains(px, py);
    const bool active = tab == endScreen.tabs.activeTab;
    Color face{20, 35, 55, fadeAlpha(210, fade)}, edge = fadeColor(kWellAccent, 150, fade);
    Color label = fadeColor(kMuted, 210, fade);
    if (hovered) {
      face = ui::BrightenColor(face, 24), face.A = fadeAlpha(225, fade);
      edge = ui::BrightenColor(edge, 35), edge.A = fadeAlpha(220, fade);
      label = fadeColor(kWhite, 255, fade);
    }
    if (active) {
      face = ui::DimColorAlpha(accent, 6, fadeAlpha(220, fade));
      edge = fadeColor(accent, 245, fade);
      label = fadeColor(kWhite, 255, fade);
    }
    ui::SurfaceState state = active ? ui::SurfaceSelected : hovered ? ui::SurfaceHover : ui::SurfaceNormal;
    if (hovered && held) state = ui::SurfacePressed;
    const ui::SurfaceRect c = ui::DrawSurface(target, r.X, r.Y, r.W, r.H,
                                              {.Accent = edge, .Fill = face, .Kind = ui::SurfaceRaised, .State = state,
                                               .Edge = ui::SurfaceEdgeBottom, .Depth = 3, .Time = time});
    ui::DrawUITextInBoxSized(target, kEndScreenTabLabels[static_cast<std::size_t>(tab)], c.X, c.Y, c.W, c.H, 13,
                             label);
  }
}

void Scene::drawTabbedEndScreenFooter(engine::Image* target, std::span<const endScreenAction> list,
                                      shapes::Color accent, double fade, const endScreenSafeLayout& l) {
  const endScreenTab tab = endScreen.tabs.activeTab;
  ui::DrawTronText(target, kEndScreenTabLabels[static_cast<std::size_t>(tab)], l.footer.X + 16, l.footer.Y + 14, 13,
                   fadeColor(accent, 240, fade), 1.2);
  ui::drawUITextTwinned(target, footerHint(tab), std::trunc(l.footer.X + 16), std::trunc(l.footer.Y + 40), 10,
                        fadeColor(kMuted, 190, fade));
  const auto [px, py] = endScreenPointer();
  for (std::size_t i = 0; i < static_cast<std::size_t>(l.actionCount) && i < list.size(); ++i) {
    const endScreenRect& r = l.actions[i];
    const bool highlighted =
        r.Contains(px, py) || (endScreen.tabs.footerFocused && endScreen.tabs.focusedAction == static_cast<std::int64_t>(i));
    drawEndScreenButton(target, list[i], highlighted, fade, r);
  }
}

void Scene::drawEndScreenButton(engine::Image* target, const endScreenAction& action, bool highlighted, double fade,
                                const endScreenRect& r) {
  auto [face, edge] = endScreenActionColors(action.Accent, fade);
  ui::SurfaceState state = ui::SurfaceNormal;
  if (highlighted) {
    face = ui::BrightenColor(face, 30);
    edge = ui::BrightenColor(edge, 40);
    state = ui::SurfaceFocused;
    if (pointerHovered(r.X, r.Y, r.W, r.H)) {
      state = engine::IsMouseButtonPressed(engine::MouseButtonLeft) ? ui::SurfacePressed : ui::SurfaceHover;
    }
  }
  const ui::SurfaceRect c = ui::DrawSurface(target, r.X, r.Y, r.W, r.H,
                                            {.Accent = edge, .Fill = face, .Kind = ui::SurfaceRaised, .State = state,
                                             .Edge = ui::SurfaceEdgeBottom, .Depth = 4, .Time = time});
  const Color white = fadeColor(kWhite, 255, fade);
  if (action.Shortcut.empty()) {
    const double size = fitEndScreenTronSize(action.Label, std::max(0.0, c.W - 12), std::max(0.0, c.H - 8), 14, 8);
    ui::DrawTronTextInBox(target, action.Label, c.X, c.Y, c.W, c.H, size, white, 1.3);
    return;
  }
  if (const int glyph = shortcutGlyph(action.Shortcut); glyph >= 0) {
    const double size = fitEndScreenTronSize(action.Label, std::max(0.0, c.W - 12), std::max(0.0, c.H - 24), 16, 8);
    const double labelH = ui::TronTextHeight(size);
    const double g = std::clamp(c.H - labelH - 10, 14.0, 22.0);
    const double top = c.Y + (c.H - (labelH + 6 + g)) / 2;
    ui::DrawTronText(target, action.Label, c.X + (c.W - ui::MeasureTronText(action.Label, size)) / 2, top, size,
                     white, 1.3);
    const auto family = prompts::SourceFamily(gamepad);
    prompts::DrawPrompt(target, static_cast<prompts::Action>(glyph), prompts::SourceFromGamepad(gamepad),
                        family.family, c.X + (c.W - g) / 2, top + labelH + 6, g);
    return;
  }
  const double shortH = ui::TronTextHeight(10);
  const double size =
      fitEndScreenTronSize(action.Label, std::max(0.0, c.W - 12), std::max(0.0, c.H - 6 - shortH - 4), 16, 8);
  const double labelH = ui::TronTextHeight(size);
  const double top = c.Y + (c.H - (shortH + labelH + 6)) / 2;
  ui::DrawTronText(target, action.Label, c.X + (c.W - ui::MeasureTronText(action.Label, size)) / 2, top, size, white,
                   1.3);
  ui::DrawTronText(target, action.Shortcut, c.X + (c.W - ui::MeasureTronText(action.Shortcut, 10)) / 2,
                   top + labelH + 6, 10, fadeColor(kLabel, 200, fade), 1);
}

std::pair<double, double> Scene::endScreenPointer() const {
  if (gamepad != nullptr && gamepad->Connected && gamepad->CursorActive) return {gamepad->CursorX, gamepad->CursorY};
  return cursorPosRef();
}

void Scene::drawEndScreenCard(engine::Image* target, const endScreenRect& r, std::string_view title,
                              shapes::Color colour, double fade) {
  ui::DrawSurface(target, r.X, r.Y, r.W, r.H,
                  {.Accent = fadeColor(colour, 190, fade), .Fill = {30, 40, 50, fadeAlpha(185, fade)},
                   .Kind = ui::SurfaceRaised, .State = ui::SurfaceNormal, .Edge = ui::SurfaceEdgeLeft, .Depth = 3,
                   .Time = time, .Static = true});
  ui::DrawTronText(target, title, r.X + 16, r.Y + 14, 12, fadeColor(colour, 245, fade), 1.2);
}

void Scene::drawEndScreenScrollbar(engine::Image* target, const endScreenRect& r, double scroll, double viewport,
                                   double content) {
  if (!(viewport > 0 && viewport < content && r.H > 0)) return;
  ui::DrawScrollbar(target, r.X, r.Y, r.W, r.H, scroll, content - viewport, content, viewport);
}

void Scene::drawEndScreenEmptyState(engine::Image* target, const endScreenRect& r, std::string_view title,
                                    std::string_view body, shapes::Color colour, double fade) {
  const double cx = r.X + r.W / 2, cy = r.Y + r.H / 2;
  ui::DrawTronText(target, title, cx - ui::MeasureTronText(title, 20) / 2, cy - 34, 20, fadeColor(colour, 230, fade),
                   1.5);
  const double bw = ui::MeasureText(body, 11).first;
  ui::DrawUITextSized(target, body, static_cast<int>(cx - bw / 2), static_cast<int>(cy + 4), 11,
                      fadeColor(kMuted, 205, fade));
}

// The TOWERS, TIMELINE and BREACHES pages are not drawn in this
// game yet: each names itself and says so, under the same frame and input.
void Scene::drawTabbedEndScreenPlaceholder(engine::Image* target, endScreenTab tab, shapes::Color accent,
                                           double fade, const endScreenSafeLayout& l) {
  const endScreenTabPanes panes = computeEndScreenTabPanes(l, tab, game::IsPhone());
  drawEndScreenEmptyState(target, panes.body, kEndScreenTabLabels[static_cast<std::size_t>(tab)],
                          "This page of the report is not available yet.", accent, fade);
}

}  // namespace lq::gameplay
