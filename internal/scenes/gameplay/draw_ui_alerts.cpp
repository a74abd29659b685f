// Banners and cards at the top centre: the hive-split banner under the
// flying-units one, and a card for each special enemy kind met for the
// first time, stacked in roster order below the boss bar and the banners.
// Each fades over its last 1.5 seconds with its text pulsing.
#include <algorithm>
#include <array>
#include <cmath>

#include "internal/data/enemies.h"
#include "internal/data/enemy_intro.h"
#include "internal/game/layout.h"
#include "internal/game/screen.h"
#include "internal/scenes/gameplay/draw_ui_material.h"
#include "internal/scenes/gameplay/package_tables.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/ui/colors.h"
#include "internal/ui/text_accessibility.h"
#include "internal/ui/text_draw.h"
#include "internal/ui/text_wrap.h"

namespace lq::gameplay {

namespace {

struct alertFade {
  std::uint8_t card = 0, text = 0;
};

// Full until the last 1.5 seconds; the text pulses between 60 % and 100 %.
alertFade fadeOf(double timer, double time, double pulseSpeed) {
  double f = timer < 1.5 ? timer / 1.5 : 1;
  double A = std::clamp(f, 0.0, 1.0) * 255;
  return {static_cast<std::uint8_t>(A), static_cast<std::uint8_t>((0.8 + 0.2 * std::sin(time * pulseSpeed)) * A)};
}

// The card timer of a kind, 0 when it has none.
double cardTimer(const alertState& alerts, std::string_view id) {
  for (std::size_t i = 0; i < alerts.kindCount; ++i) {
    if (alerts.kinds[i].id == id) return alerts.kinds[i].timer;
  }
  return 0;
}

double lineHeight(double size) { return 1.2 * size * ui::UIScalePercent() / 100; }

}  // namespace

void Scene::drawHiveSplitAlert(engine::Image* target) {
  if (mcpCaptureMode || alerts.hiveSplitTimer <= 0) return;
  alertFade a = fadeOf(alerts.hiveSplitTimer, time, 12);
  double sw = static_cast<double>(game::RefWidth);
  double y = (boss.active != nullptr ? 150 : 100) + (alerts.flyingTimer > 0 ? 70 : 0);
  drawCombatFloatingPanel(target, (sw - 450) / 2, y, 450, 60, kHUDOrange.R, kHUDOrange.G, kHUDOrange.B, a.card);
  int cx = static_cast<int>(sw / 2);
  ui::DrawUITextCentered(target, "HIVE SPLIT DETECTED!", cx, static_cast<int>(y + 25),
                         ui::WithAlpha(kHUDOrange, a.text));
  ui::DrawUITextCentered(target, "SECOND DREAD-SWARM INCOMING", cx, static_cast<int>(y + 45),
                         ui::WithAlpha(kHUDWhite, a.text));
}

std::size_t Scene::layoutSupportAlerts(std::span<supportAlertCard, 16> cards) const {
  double sw = static_cast<double>(game::RefWidth);
  bool phone = game::IsPhone();
  double w = std::min(phone ? 340.0 : 460.0, sw - 20);
  double titleSize = phone ? 13 : 16, bodySize = phone ? 10 : 11;
  double x = static_cast<double>((static_cast<std::int64_t>(sw) - static_cast<std::int64_t>(w)) / 2);
  double y = boss.active != nullptr ? 220 : 170;
  if (alerts.flyingTimer > 0) y += 70;
  std::size_t n = 0;
  for (std::string_view id : supportAlertEnemyIDs) {
    double timer = cardTimer(alerts, id);
    if (timer <= 0) continue;
    const data::EnemyIntroDef* intro = data::GetEnemyIntro(id);
    const data::EnemyDef* def = data::GetEnemy(id);
    if (intro == nullptr || def == nullptr) continue;
    supportAlertCard& c = cards[n++];
    c.intro = intro;
    c.color = hudColor(def->Color);
    c.titleSize = titleSize;
    c.bodySize = bodySize;
    c.x = x;
    c.y = y;
    c.w = w;
    double tw = w - 24;
    c.h = lineHeight(titleSize) + 14 + 4 + ui::getWrappedTextLayout(intro->AlertSummary, tw, bodySize).totalHeight + 3 +
          ui::getWrappedTextLayout(intro->CounterHint, tw, bodySize).totalHeight + 10;
    alertFade a = fadeOf(timer, time, 10);
    c.cardAlpha = a.card;
    c.textAlpha = a.text;
    y += c.h + 8;
  }
  return n;
}

void Scene::drawSupportAlerts(engine::Image* target) {
  std::array<supportAlertCard, 16> cards;
  std::size_t n = layoutSupportAlerts(cards);
  for (std::size_t i = 0; i < n; ++i) {
    const supportAlertCard& c = cards[i];
    double tw = c.w - 24;
    drawCombatFloatingPanel(target, c.x, c.y, c.w, c.h, c.color.R, c.color.G, c.color.B, c.cardAlpha);
    ui::DrawUITextSized(target, c.intro->AlertTitle, static_cast<int>(c.x + 12), static_cast<int>(c.y + 10),
                        c.titleSize, ui::WithAlpha(c.color, c.textAlpha));
    double sy = c.y + 10 + lineHeight(c.titleSize) + 4;
    double used = ui::DrawUITextWrapped(target, c.intro->AlertSummary, c.x + 12, sy, tw, c.bodySize,
                                        ui::WithAlpha(kHUDWhite, c.textAlpha));
    ui::DrawUITextWrapped(target, c.intro->CounterHint, c.x + 12, sy + used + 3, tw, c.bodySize,
                          ui::WithAlpha(kHUDAmber, c.textAlpha));
  }
}

}  // namespace lq::gameplay
