// The wave preview tooltip under the wave telemetry: the waves running, the
// next wave and any intel waves, one row per enemy kind with its shape,
// count, name and AIR / SHIELD tags.
#include <algorithm>

#include "internal/game/layout.h"
#include "internal/game/screen.h"
#include "internal/render/shapes/draw_shape.h"
#include "internal/render/shapes/shapes.h"
#include "internal/scenes/gameplay/draw_ui_layout.h"
#include "internal/scenes/gameplay/draw_ui_material.h"
#include "internal/scenes/gameplay/draw_ui_parts.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/ui/colors.h"
#include "internal/ui/crisp_text.h"
#include "internal/ui/hover.h"
#include "internal/ui/text_accessibility.h"
#include "internal/ui/text_draw.h"
#include "internal/ui/text_fit.h"
#include "internal/ui/text_measure.h"

namespace lq::gameplay {

namespace {

constexpr double kPad = 14, kIconR = 10, kRowH = 34;
constexpr ui::Color kTagColor{100, 150, 255, 255};
constexpr ui::Color kTooltipFace{10, 15, 25, 230};
constexpr ui::Color kHalfCyan{0, 127, 127, 255};

double textW(std::string_view s, double size) { return ui::MeasureText(s, size).first; }

// Each kind of row list the tooltip shows, in drawing order.
template <typename F>
void forEachPreviewRow(std::span<const wavePreviewEntry> current, std::span<const wavePreviewEntry> next,
                       std::span<const waveIntelEntry> intel, F f) {
  for (const wavePreviewEntry& e : current) f(e);
  for (const wavePreviewEntry& e : next) f(e);
  for (const waveIntelEntry& w : intel) {
    for (const wavePreviewEntry& e : w.Entries) f(e);
  }
}

}  // namespace

double wavePreviewTagWidth(const wavePreviewEntry& e) {
  double w = 0;
  if (e.IsFlying) w += textW("AIR", 11) + 10;
  if (e.IsShielded) w += textW("SHIELD", 11) + 10 + (e.IsFlying ? 4 : 0);
  return w;
}

double Scene::wavePreviewCountColumnW() {
  double w = 54;
  forEachPreviewRow(preview.Composition(), tc.nextWaveComp, intelWavePreview(),
                    [&](const wavePreviewEntry& e) { w = std::max(w, textW(frameIntText("", e.Count, "x"), 15) + 4); });
  return w;
}

double Scene::wavePreviewTooltipWidth() {
  double countW = wavePreviewCountColumnW();
  double w = 340;
  forEachPreviewRow(preview.Composition(), tc.nextWaveComp, intelWavePreview(), [&](const wavePreviewEntry& e) {
    double tags = wavePreviewTagWidth(e);
    double need = 2 * kPad + 2 * kIconR + 10 + countW + 12 + textW(e.Name, 15) + tags + (tags > 0 ? 12 : 0);
    w = std::max(w, need);
  });
  for (const waveIntelEntry& intel : intelWavePreview()) {
    w = std::max(w, textW(frameIntText("WAVE ", intel.WaveNum, ""), 13) + 28);
  }
  double limit = std::clamp(static_cast<double>(game::RefWidth) - 20, 160.0, 460.0);
  return std::min(w, limit);
}

std::pair<double, double> Scene::wavePreviewTooltipAnchor() const {
  desktopHUDControlRect z = desktopWaveTelemetryBounds();
  return {z.X, z.Y + z.H + 4};
}

hudRectResult Scene::wavePreviewTooltipBounds(double ax, double ay) {
  std::span<const wavePreviewEntry> current = preview.Composition();
  if (current.empty() && tc.nextWaveComp.empty()) return {};
  double w = wavePreviewTooltipWidth();
  double h = 12;
  if (!current.empty()) h += 30 + kRowH * static_cast<double>(current.size()) + 12;
  if (!tc.nextWaveComp.empty()) h += 30 + kRowH * static_cast<double>(tc.nextWaveComp.size()) + 12;
  for (const waveIntelEntry& intel : intelWavePreview()) h += 42 + kRowH * static_cast<double>(intel.Entries.size());
  double sw = static_cast<double>(game::RefWidth);
  double x = ax;
  if (x + w > sw - 10) x = sw - 10 - w;
  x = std::max(x, 10.0);
  return {{x, ay, w, h}, true};
}

void Scene::drawWavePreviewRow(engine::Image* target, const wavePreviewEntry& e, double x, double y, double countW,
                               double w) {
  shapes::DrawGlowShape(target, e.Shape, x + kPad + kIconR + 2, y + kRowH / 2, kIconR, time / 2, hudColor(e.Color),
                        false, hudColor(e.GlowColor));
  double ty = y + (kRowH - 1.2 * 15 * ui::UIScalePercent() / 100) / 2;
  ui::DrawUITextSized(target, frameIntText("", e.Count, "x"), static_cast<int>(x + 44), static_cast<int>(ty), 15,
                      kHUDWhite);
  double tagX = x + w - kPad;
  auto tag = [&](std::string_view label) {
    double t = textW(label, 11);
    tagX -= t + 10;
    ui::DrawSurface(target, tagX - 3, y + 7, t + 6, 20,
                    hudSurfaceStyle(kTagColor, ui::DimColorAlpha(kTagColor, 4, 150), 1, 0, 4, 3, time, true));
    ui::DrawUITextSized(target, label, static_cast<int>(tagX), static_cast<int>(y + 11), 11, kTagColor);
    tagX -= 4;
  };
  if (e.IsFlying) tag("AIR");
  if (e.IsShielded) tag("SHIELD");
  double leftmost = (e.IsFlying || e.IsShielded) ? tagX + 4 : x + w - kPad;
  double nameX = x + 44 + countW + 12;
  double room = std::max(24.0, leftmost - nameX - 8);
  ui::DrawUITextSized(target, e.Name, static_cast<int>(nameX), static_cast<int>(ty),
                      ui::FitUIFontSize(e.Name, room, 15, 7), hudColor(e.Color));
}

void Scene::drawWavePreviewTooltip(engine::Image* target, double ax, double ay) {
  hudRectResult b = wavePreviewTooltipBounds(ax, ay);
  if (!b.ok) return;
  double x = b.rect.X, y = b.rect.Y, w = b.rect.W, h = b.rect.H;
  ui::FlushReadableRegion(target, x - 5, y - 5, w + 15, h + 15);
  ui::DrawSurface(target, x, y, w, h,
                  hudSurfaceStyle(ui::WithAlpha(kHUDCyan, 190), kTooltipFace, 2, 0, 1, 5, time, true));
  double countW = wavePreviewCountColumnW();
  double c = y;
  auto section = [&](std::string_view header, ui::Color accent, std::span<const wavePreviewEntry> rows) {
    ui::DrawUITextSized(target, header, static_cast<int>(x + kPad), static_cast<int>(c + 8), 14, accent);
    c += 30;
    shapes::DrawLine(target, x + kPad, c, x + w - kPad, c, 1, ui::WithAlpha(accent, 60));
    c += 6;
    for (const wavePreviewEntry& e : rows) {
      drawWavePreviewRow(target, e, x, c, countW, w);
      c += kRowH;
    }
  };
  if (!preview.Composition().empty()) {
    section("ACTIVE WAVES", kHUDOrange, preview.Composition());
    c += 6;
  }
  if (!tc.nextWaveComp.empty()) {
    c += 2;
    section("NEXT WAVE", kHUDCyan, tc.nextWaveComp);
  }
  for (const waveIntelEntry& intel : intelWavePreview()) {
    c += 6;
    shapes::DrawLine(target, x + kPad, c, x + w - kPad, c, 1, ui::WithAlpha(kHUDCyan, 40));
    ui::DrawUITextSized(target, frameIntText("WAVE ", intel.WaveNum, ""), static_cast<int>(x + kPad),
                        static_cast<int>(c + 4), 13, kHalfCyan);
    c += 30;
    for (const wavePreviewEntry& e : intel.Entries) {
      drawWavePreviewRow(target, e, x, c, countW, w);
      c += kRowH;
    }
  }
}

void Scene::drawWavePreview(engine::Image* target) {
  if (ui::HoverInteractionsSuppressed()) return;
  if (state != GameState::Playing && state != GameState::WaveComplete && state != GameState::Paused) return;
  bool mazeEndless = gameMode == GameMode::Maze && mazeMode.endless;
  bool hasNext = waveMgr.number < static_cast<std::int64_t>(waves.size()) || gameMode == GameMode::Endless ||
                 gameMode == GameMode::Daily || mazeEndless;
  refreshWavePreviewEntries(hasNext);
  auto [px, py] = cursorPosRef();
  if (!desktopWaveTelemetryBounds().contains(px, py)) return;
  if (tc.nextWaveComp.empty() && preview.Composition().empty()) return;
  auto [ax, ay] = wavePreviewTooltipAnchor();
  drawWavePreviewTooltip(target, ax, ay);
}

}  // namespace lq::gameplay
