// The boss's health bar under the top bar: the name above, the track filled
// by the remaining health and coloured by it, the phase marks, the exact
// numbers below, the shield state and the phase. Helix-7's split copies share
// the bar with the boss.
#include <algorithm>

#include "internal/game/layout.h"
#include "internal/render/shapes/shapes.h"
#include "internal/scenes/gameplay/draw_ui_layout.h"
#include "internal/scenes/gameplay/draw_ui_material.h"
#include "internal/scenes/gameplay/draw_ui_parts.h"
#include "internal/scenes/gameplay/hud_numbers.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/ui/colors.h"
#include "internal/ui/easing.h"
#include "internal/ui/text_cache_arena.h"
#include "internal/ui/text_draw.h"
#include "internal/ui/text_measure.h"

namespace lq::gameplay {

namespace {

constexpr ui::Color kBarOrange{255, 150, 50, 255};
constexpr ui::Color kBarYellow{255, 255, 50, 255};
constexpr ui::Color kPhaseMark{255, 255, 255, 200};
constexpr ui::Color kTrackFace{20, 20, 30, 255};
constexpr double kBarW = 400, kBarH = 20;

std::uint8_t scaledAlpha(double base, double e) { return static_cast<std::uint8_t>(std::clamp(base * e, 0.0, 255.0)); }

}  // namespace

ui::Color bossHealthFillColor(double fraction) {
  if (fraction < 0.25) return kHUDRed;
  if (fraction < 0.5) return kBarOrange;
  if (fraction < 0.75) return kBarYellow;
  return kHUDGreen;
}

ui::SurfaceRect drawBossHealthTrack(engine::Image* target, double x, double y, double w, double h, ui::Color fill,
                                    double fraction, double alpha) {
  std::uint8_t surfaceAlpha = scaledAlpha(255, alpha);
  std::uint8_t fillAlpha = scaledAlpha(fill.A, alpha);
  ui::SurfaceRect S{x - 2, y - 2, w + 4, h + 4};
  ui::DrawSurface(
      target, S.X, S.Y, S.W, S.H,
      hudSurfaceStyle(ui::WithAlpha(fill, fillAlpha), ui::WithAlpha(kTrackFace, surfaceAlpha), 0, 0, 4, 3, 0, true));
  double f = ui::Clamp01(fraction);
  double ix = x - 1, iy = y - 1, iw = std::max(0.0, w + 2), ih = std::max(0.0, h + 2);
  double fw = f * iw;
  if (fw > 0 && ih > 0) {
    ui::Color c = ui::WithAlpha(fill, fillAlpha);
    shapes::DrawGradientRect(target, ix, iy, fw, ih, ui::WithAlpha(ui::BrightenColor(fill, 28), fillAlpha), c, c,
                             ui::DimColorAlpha(fill, 2, fillAlpha));
  }
  if (fw > 1) {
    shapes::DrawLine(target, ix + fw - 0.5, iy, ix + fw - 0.5, iy + ih, 1,
                     ui::WithAlpha(fill, scaledAlpha(110, alpha)));
  }
  return S;
}

std::pair<double, double> Scene::bossBarHealth() const {
  const Enemy* b = boss.active;
  double health = b->Health, maximum = b->MaxHealth;
  if (b->Def->ID == "boss_helix7") {
    for (const Enemy* e : enemies) {
      if (e == nullptr || e == b || e->Dead || e->Def == nullptr || e->Def->ID != b->Def->ID) continue;
      health += e->Health;
      maximum += e->MaxHealth;
    }
  }
  return {health, maximum};
}

void Scene::drawBossHealthBar(engine::Image* target) {
  const Enemy* b = boss.active;
  if (b == nullptr || b->Def == nullptr) return;
  const data::EnemyDef& def = *b->Def;
  double e = ui::EaseOutCubic(ui::Clamp01(boss.healthBarAlpha));
  double x = static_cast<double>(game::RefWidth) * 0.5 - 200;
  double y = gameplayTopBarOrigin().T + gameplayTopBarHeight() + ui::TextHeight(18) + 8;
  auto [health, maximum] = bossBarHealth();
  double fraction = std::max(0.0, health / maximum);
  if (!(fraction == fraction)) fraction = 0;  // no maximum: an empty track
  ui::SurfaceRect S = drawBossHealthTrack(target, x, y, kBarW, kBarH, bossHealthFillColor(fraction), fraction, e);
  for (double t : def.BossWeakness.PhaseThresholds) {
    double mx = S.X + S.W * t;
    shapes::DrawLine(target, mx, S.Y - 3, mx, S.Y + S.H + 3, 2, ui::WithAlpha(kPhaseMark, scaledAlpha(200, e)));
  }
  std::uint8_t a = scaledAlpha(255, e);
  int cx = static_cast<int>(x + 200);
  ui::DrawUITextCentered(target, def.BossName, cx, static_cast<int>(y - 15), ui::WithAlpha(hudColor(def.Color), a));
  tc.buf.clear();
  appendInt(tc.buf, truncToInt(health));
  tc.buf.append(" / ");
  appendInt(tc.buf, truncToInt(maximum));
  ui::DrawUITextCentered(target, ui::FrameString(tc.buf), cx, static_cast<int>(y + 32), ui::WithAlpha(kHUDWhite, a));
  if (def.BossWeakness.ShieldType == data::BossShieldType::Timed) {
    bool up = b->BossShieldActive;
    ui::DrawUITextCentered(target, up ? "SHIELD ACTIVE" : "VULNERABLE", cx, static_cast<int>(y + 48),
                           ui::WithAlpha(up ? kHUDShieldGlow : kHUDSoftRed, a));
  }
  if (!def.BossWeakness.PhaseThresholds.empty()) {
    ui::DrawUIText(target, frameIntText("PHASE ", b->BossPhase + 1, ""), static_cast<int>(x + 410),
                   static_cast<int>(y + 2), ui::WithAlpha(kHUDOrange, a));
  }
}

}  // namespace lq::gameplay
