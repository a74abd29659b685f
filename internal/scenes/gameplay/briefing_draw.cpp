// The briefing on screen: a veil over the battlefield's backdrop, the stage's
// title with ZAVO's name and a rule, the typed text in its box beside the
// portrait's place, and the pulsing prompt. The portrait itself is drawn
// after post-processing (DrawOverlay) from the request made here; with no
// portrait art its place shows ZAVO's equaliser, which follows the music.
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "internal/game/layout.h"
#include "internal/render/shapes/shapes.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/ui/colors.h"
#include "internal/ui/prompts/prompts.h"
#include "internal/ui/text_cache_arena.h"
#include "internal/ui/tron_text.h"

namespace lq::gameplay {
namespace {

constexpr ui::Color kCyan{0, 255, 255, 255};

void drawCentredTron(engine::Image* target, std::string_view text, double cx, double y, double size, ui::Color c) {
  ui::DrawTronText(target, text, cx - ui::MeasureTronText(text, size) / 2, y, size, c, 1);
}

void drawCentredGlow(engine::Image* target, std::string_view text, double cx, double y, double size, ui::Color c,
                     ui::Color glow) {
  ui::DrawTronTextGlow(target, text, cx - ui::MeasureTronText(text, size) / 2, y, size, c, glow, 2);
}

}  // namespace

engine::RGBA equalizerBandColour(std::int64_t band) {
  const double t = static_cast<double>(band) / 15;
  return {static_cast<std::uint8_t>(255 * (1 - t)), static_cast<std::uint8_t>(255 * t), 255, 255};
}

std::string_view Scene::briefingTitle() {
  std::array<char, 256> buf;
  const auto out = fmt::format_to_n(buf.data(), buf.size(), "STAGE {} - {}", levelNum, data::GetLevel(levelNum).Name);
  return ui::FrameString({buf.data(), std::min(out.size, buf.size())});
}

void Scene::drawBriefingScreen(engine::Image* target) {
  shapes::DrawRect(target, 0, 0, static_cast<double>(game::RefWidth), static_cast<double>(game::RefHeight),
                   {0, 0, 0, 160});
  const briefingLayout l = currentBriefingLayout();
  if (briefing.phase != 0) return;
  drawCentredGlow(target, briefingTitle(), l.CenterX, l.TitleY, 20, ui::WithAlpha(kCyan, 200),
                  ui::WithAlpha(kCyan, 100));
  drawCentredGlow(target, "ZAVO", l.CenterX, l.TitleY + 50, 16, kCyan, ui::WithAlpha(kCyan, 150));
  shapes::DrawLine(target, l.CenterX - 150, l.RuleY, l.CenterX + 150, l.RuleY, 1, ui::WithAlpha(kCyan, 80));
  briefing.portraitRequested = true;
  briefing.portraitX = l.PortraitX;
  briefing.portraitY = l.PortraitY;
  briefing.portraitScale = l.PortraitScale;
  const int mode = usesPagedBriefing() ? ui::ARIATextPagedMode : ui::ARIATextScrollMode;
  ui::DrawARIATextViewport(target, briefingVisibleText(), l.TextX, l.TextY, l.TextW, l.TextH, &briefing.viewport, mode,
                           briefingTextStyle());
  drawBriefingPrompt(target, l.CenterX, l.PromptY);
}

void Scene::drawBriefingPrompt(engine::Image* target, double cx, double y) {
  const ui::Color c = ui::WithAlpha(kCyan, static_cast<std::uint8_t>(200 * ui::GlowPulse(time, 2.5)));
  std::string_view word = "SKIP";
  if (briefing.done) word = levelNum == 1 ? "CONTINUE" : "BEGIN";
  if (usesPagedBriefing()) {
    if (briefing.done && briefingHasNextPage()) return drawCentredTron(target, "TAP FOR NEXT PAGE", cx, y, 14, c);
    return drawCentredTron(target, ui::frameStringJoin("TAP TO ", word), cx, y, 14, c);
  }
  const prompts::SourceAndFamily from = prompts::SourceFamily(gamepadDrivesCursor() ? gamepad : nullptr);
  const double w = prompts::InlineWidth(prompts::ActionConfirm, word, from.source, from.family, 28);
  prompts::DrawInline(target, prompts::ActionConfirm, word, from.source, from.family, cx - w / 2, y - 14, 28, c);
}

// Levels rise at once and fall by 12 % per drawn strip.
void Scene::drawEqualizer(engine::Image* target, double x, double y, double w) {
  if (spectrum == nullptr) return;
  const double half = static_cast<double>(game::RefWidth) / 2;
  for (std::size_t i = 0; i < eqLevels.size(); ++i) {
    const auto band = static_cast<std::int64_t>(2 * i);
    const double v = (spectrum->GetSpectrumBandAt(half, band) + spectrum->GetSpectrumBandAt(half, band + 1)) / 2;
    eqLevels[i] = v > eqLevels[i] ? v : eqLevels[i] * 0.88;
  }
  const double s = w - 4 < 299 ? (w - 4) / 299 : 1;
  const double barW = 14 * s, gap = 5 * s, stripW = 299 * s;
  const double left = x + (w - stripW) / 2, base = y + 50 * s - 5;
  for (std::size_t i = 0; i < eqLevels.size(); ++i) {
    const double h = std::max(2.0, eqLevels[i] * 40 * s);
    shapes::DrawRect(target, left + static_cast<double>(i) * (barW + gap), base - h, barW, h,
                     equalizerBandColour(static_cast<std::int64_t>(i)));
  }
  shapes::DrawLine(target, x, y, x + w, y, 1, ui::WithAlpha(kCyan, 60));
}

// No portrait art ships with this build: the portrait's place shows only
// ZAVO's equaliser, 300 wide at its top.
void Scene::drawPortraitSpot(engine::Image* target, double x, double y, double scale) {
  drawEqualizer(target, x + (300 * scale - 300) / 2, y, 300);
}

}  // namespace lq::gameplay
