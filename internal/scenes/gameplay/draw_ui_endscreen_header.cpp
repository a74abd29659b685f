// The report's header: the result title with its glow, the context line,
// the stars of a won campaign stage, and the SCORE, WAVES and TIME chips.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "internal/game/screen.h"
#include "internal/render/shapes/draw_shape.h"
#include "internal/scenes/gameplay/draw_ui_endscreen.h"
#include "internal/scenes/gameplay/endscreen_text.h"
#include "internal/scenes/gameplay/hud_numbers.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/shapetype/shapetype.h"
#include "internal/ui/surface.h"
#include "internal/ui/text_cache_arena.h"
#include "internal/ui/text_measure.h"
#include "internal/ui/tron_text.h"
#include "internal/ui/tronfont.h"

namespace lq::gameplay {
namespace {

using ui::Color;

constexpr double kStarsHalfWidth = 59.8;
constexpr Color kLabel{150, 170, 200, 255};

}  // namespace

std::string_view endScreenModeLabel(GameMode mode, bool mazeEndless) {
  switch (mode) {
    case GameMode::Normal: return "CAMPAIGN";
    case GameMode::Endless: return "ENDLESS";
    case GameMode::Daily: return "DAILY TRIAL";
    case GameMode::Demo: return "DEMO";
    case GameMode::Custom: return "CUSTOM MAP";
    case GameMode::Tutorial: return "TUTORIAL";
    case GameMode::Gauntlet: return "GAUNTLET";
    case GameMode::Rogue: return "ROGUE ENCOUNTER";
    case GameMode::Maze: return mazeEndless ? "MAZE ENDLESS" : "MAZE";
    case GameMode::MazeEndless: return "MAZE ENDLESS";
    case GameMode::Synesthesia: return "SYNESTHESIA";
    case GameMode::Escalation: return "ESCALATION";
    case GameMode::TutorialChallenge: return "CHALLENGE";
    case GameMode::HeroShowcase: return "HERO SHOWCASE";
    default: return "RUN COMPLETE";
  }
}


endScreenHeaderLead computeEndScreenHeaderLeadGeometry(std::string_view title, bool compact, bool showStars,
                                                       const endScreenRect& hc, double chipLeft) {
  const double minStars = compact ? 330 : 395, maxSize = compact ? 29 : 38, minSize = compact ? 18 : 20;
  const double contextSize = compact ? 11 : 13;
  const double contextH = ui::MeasureText("STAGE 00  //  ROGUE ENCOUNTER", contextSize).second;
  const double leadRight = std::clamp(chipLeft, hc.X, hc.X + hc.W);
  const double starsW = showStars ? 16 + 2 * kStarsHalfWidth : 0;
  const double titleMaxW = std::max(0.0, leadRight - hc.X - 18 - starsW);
  double size = maxSize;
  while (size > minSize) {
    if (ui::MeasureTronText(title, size) <= titleMaxW && ui::TronTextHeight(size) + 4 + contextH <= hc.H) break;
    size -= 0.5;
  }
  endScreenHeaderLead lead;
  lead.titleSize = std::max(size, minSize);
  lead.titleW = ui::MeasureTronText(title, lead.titleSize);
  if (showStars) {
    lead.starsX = std::max(hc.X + minStars, hc.X + lead.titleW + 16 + kStarsHalfWidth);
    lead.starsX = std::min(lead.starsX, leadRight - 18 - kStarsHalfWidth);
    lead.starsY = hc.Y + ui::TronTextHeight(lead.titleSize) / 2;
    lead.starsLeft = lead.starsX - kStarsHalfWidth;
    lead.starsRight = lead.starsX + kStarsHalfWidth;
  }
  return lead;
}

std::array<endScreenRect, 3> endScreenHeaderChipRects(const endScreenRect& hc, bool compact) {
  const double chipH = hc.H - (compact ? 10 : 18);
  double chipW = compact ? 132 : 152;
  const double gap = 10, y = hc.Y + (hc.H - chipH) / 2;
  double startX = hc.X + hc.W - (3 * chipW + 2 * gap);
  if (startX < hc.X + 520) {
    chipW = std::max(104.0, (hc.X + hc.W - (hc.X + 500) - 20) / 3);
    startX = hc.X + hc.W - (3 * chipW + 2 * gap);
  }
  std::array<endScreenRect, 3> chips;
  for (std::size_t i = 0; i < chips.size(); ++i) chips[i] = {startX + static_cast<double>(i) * (chipW + gap), y, chipW, chipH};
  return chips;
}

void Scene::drawTabbedEndScreenHeader(engine::Image* target, std::string_view title, shapes::Color accent,
                                      double fade, const endScreenSafeLayout& l) {
  const endScreenRect& hc = l.headerContent;
  const bool compact = game::IsPhone();
  if (title != "VICTORY" && title != "DEFEAT") {
    tc.buf.clear();
    for (char c : title) tc.buf += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    title = ui::FrameString(tc.buf);
  }
  const std::array<endScreenRect, 3> chips = endScreenHeaderChipRects(hc, compact);
  const bool showStars = endScreenVictory() && gameMode == GameMode::Normal;
  const endScreenHeaderLead lead = computeEndScreenHeaderLeadGeometry(title, compact, showStars, hc, chips[0].X);
  ui::DrawTronTextGlow(target, title, hc.X, hc.Y, lead.titleSize, fadeColor(accent, 255, fade),
                       fadeColor(accent, 125, fade), 2.2);
  const double contextY = hc.Y + ui::TronTextHeight(lead.titleSize) + 4;
  ui::drawUITextTwinned(target, endScreenContextLabel(), std::trunc(hc.X), std::trunc(contextY), compact ? 11 : 13,
                        fadeColor(kLabel, 225, fade));
  if (showStars) drawStarRating(target, lead.starsX, lead.starsY, starsAwarded, 3, fade);

  drawEndScreenHeaderChip(target, "SCORE", frameIntText("", endScore(), ""), chips[0], fade, accent);
  drawEndScreenHeaderChip(target, "WAVES", endScreenWavesText(), chips[1], fade, accent);
  drawEndScreenHeaderChip(target, "TIME", endScreenText("duration"), chips[2], fade, accent);
}

void Scene::drawEndScreenHeaderChip(engine::Image* target, std::string_view label, std::string_view value,
                                    const endScreenRect& r, double fade, shapes::Color accent) {
  const ui::SurfaceRect c = ui::DrawSurface(
      target, r.X, r.Y, r.W, r.H,
      {.Accent = fadeColor(accent, 120, fade), .Fill = ui::DimColorAlpha(accent, 8, fadeAlpha(155, fade)),
       .Kind = ui::SurfaceRecessed, .State = ui::SurfaceNormal, .Edge = ui::SurfaceEdgeLeft, .Depth = 3, .Time = time});
  const endScreenMetricStack m = computeEndScreenMetricStack({c.X, c.Y, c.W, c.H}, label, value, 8, 5, 3, 10, 7,
                                                             value.size() > 8 ? 16 : 20, 8);
  ui::drawUITextTwinned(target, label, std::trunc(m.labelX), std::trunc(m.labelY), m.labelSize,
                        fadeColor(kLabel, 210, fade));
  ui::DrawTronText(target, value, m.valueX, m.valueY, m.valueSize, fadeColor({255, 255, 255, 255}, 255, fade), 1.3);
}

void Scene::drawStarRating(engine::Image* target, double cx, double cy, std::int64_t earned, std::int64_t max,
                           double fade) {
  for (std::int64_t i = 0; i < max; ++i) {
    const double x = cx - static_cast<double>(max - 1) * 40 / 2 + 40 * static_cast<double>(i);
    if (i < earned) {
      const double size = 18 * (1 + 0.1 * std::sin(3 * time + 0.5 * static_cast<double>(i)));
      shapes::DrawGlowShape(target, shapetype::Star, x, cy, size, 0, {255, 255, 0, fadeAlpha(255, fade)}, true,
                            {255, 150, 0, fadeAlpha(200, fade)});
    } else {
      shapes::DrawShape(target, shapetype::Star, x, cy, 16.2, 0, {80, 80, 100, fadeAlpha(255, fade)}, false, 1.5);
    }
  }
}

std::string_view Scene::endScreenWavesText() {
  const bool bare = gameMode == GameMode::Endless || gameMode == GameMode::Daily ||
                    (gameMode == GameMode::Maze && mazeMode.endless) || waves.empty();
  if (bare) return frameIntText("", waveMgr.number, "");
  tc.buf.clear();
  appendInt(tc.buf, waveMgr.number);
  tc.buf += '/';
  appendInt(tc.buf, static_cast<std::int64_t>(waves.size()));
  return ui::FrameString(tc.buf);
}

std::string_view Scene::endScreenContextLabel() {
  if (gameMode == GameMode::Versus) return "VERSUS  //  COMPATIBILITY MATCH";
  tc.buf.clear();
  if (gameMode == GameMode::Coop) {
    tc.buf += "OP ";
    appendInt(tc.buf, levelNum);
    tc.buf += "  //  VURO RUZOVIDA";
    return ui::FrameString(tc.buf);
  }
  tc.buf += gameMode == GameMode::Maze ? "MAZE " : "STAGE ";
  appendInt(tc.buf, levelNum);
  tc.buf += "  //  ";
  tc.buf += endScreenModeLabel(gameMode, mazeMode.endless);
  return ui::FrameString(tc.buf);
}

}  // namespace lq::gameplay
