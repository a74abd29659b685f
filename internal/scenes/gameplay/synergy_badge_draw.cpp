// The "SYNERGY DISCOVERED" card: a coloured band, the synergy's name in the
// display font, the recipe of its towers, its effect lines, the upgraded
// effect and a pulsing prompt to continue. Drawing changes no state.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "internal/data/synergy_lines.h"
#include "internal/game/layout.h"
#include "internal/game/screen.h"
#include "internal/render/shapes/draw_shape.h"
#include "internal/render/shapes/shapes.h"
#include "internal/scenes/gameplay/draw_ui_material.h"
#include "internal/scenes/gameplay/package_tables.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/ui/colors.h"
#include "internal/ui/crisp_text.h"
#include "internal/ui/prompts/prompts.h"
#include "internal/ui/surface.h"
#include "internal/ui/text_draw.h"
#include "internal/ui/text_measure.h"
#include "internal/ui/tron_text.h"

namespace lq::gameplay {
namespace {

constexpr std::string_view kTitle = "SYNERGY DISCOVERED";
constexpr std::string_view kJoin = " + ";
constexpr ui::Color kFace{5, 8, 20, 255};
constexpr ui::Color kGold{255, 215, 0, 255};

std::uint8_t alphaOf(double a, double scale) { return static_cast<std::uint8_t>(std::clamp(a * scale, 0.0, 255.0)); }

ui::Color halved(ui::Color c, std::uint8_t alpha) {
  return {static_cast<std::uint8_t>(c.R / 2), static_cast<std::uint8_t>(c.G / 2), static_cast<std::uint8_t>(c.B / 2),
          alpha};
}

// A line that starts with one of the synergy's tower names and ": " takes
// that tower's colour; any other line takes the synergy's.
ui::Color effectLineColour(const data::SynergyDef& def, std::string_view line) {
  for (const std::string& type : def.TowerTypes) {
    const data::TowerDef* t = data::GetTower(type);
    if (t == nullptr || t->Name.empty()) continue;
    if (line.size() > t->Name.size() + 1 && line.starts_with(t->Name) && line.substr(t->Name.size(), 2) == ": ") {
      return hudColor(t->Color);
    }
  }
  return hudColor(def.Color);
}

}  // namespace

void Scene::drawSynergyDiscoveryBadge(engine::Image* target) {
  const synergyBadgeState& b = synergyBadge;
  if (!b.active || b.synergy == nullptr || (!b.dismissing && b.timer < synergyBadgeState::kShowAt)) return;
  const data::SynergyDef& def = *b.synergy;
  const double a = b.opacity();
  if (a <= 0) return;
  const std::uint8_t A = alphaOf(a, 255);

  const bool pair = b.towers.size() >= 2;
  const ui::Color c1 = hudColor(pair ? b.towers[0]->Def->Color : def.Color);
  const ui::Color c2 = hudColor(pair ? b.towers[1]->Def->Color : def.Color);
  const ui::Color mix{static_cast<std::uint8_t>(c1.R * 0.5 + c2.R * 0.5),
                      static_cast<std::uint8_t>(c1.G * 0.5 + c2.G * 0.5),
                      static_cast<std::uint8_t>(c1.B * 0.5 + c2.B * 0.5), 255};

  // By ID: a plus announcement shows a renamed copy of the catalogue's record.
  const std::span<const std::string> lines = synergyEffectLines(synergyIndexOf(data::GetSynergyByID(def.ID)));
  const std::string_view plus = data::SynergyPlusEffectLine(def);
  const double W = game::IsPhone() ? 720 : 840;
  const double hN = ui::MeasureText(def.Name, 28).second;
  const double hT = ui::MeasureText(kTitle, 20).second;
  const double H = 30 * static_cast<double>(lines.size()) + (plus.empty() ? 0 : 26) + hN + hT + 202;
  const double sw = static_cast<double>(game::RefWidth), sh = static_cast<double>(game::RefHeight);
  const double midX = static_cast<double>(game::RefWidth / 2);
  const double x0 = sw / 2 - W / 2, y0 = sh / 2 - H / 2;

  ui::FlushReadableRegion(target, x0 - 5, y0 - 5, W + 15, H + 15);
  ui::DrawSurface(target, x0, y0, W, H,
                  {.Accent = ui::WithAlpha(mix, alphaOf(a, 200)),
                   .Fill = ui::WithAlpha(kFace, A),
                   .Kind = ui::SurfaceFloating,
                   .State = ui::SurfaceNormal,
                   .Edge = ui::SurfaceEdgeBottom,
                   .Depth = 5,
                   .Time = time,
                   .Static = true});
  shapes::DrawGradientLine(target, x0 + 3, y0 + 10, x0 + W - 3, y0 + 10, 20, ui::WithAlpha(c1, alphaOf(a, 60)),
                           ui::WithAlpha(c2, alphaOf(a, 60)));
  shapes::DrawGradientLine(target, x0 + 3, y0 + 10, x0 + W - 3, y0 + 10, 16, halved(c1, A), halved(c2, A));

  const double nameW = ui::MeasureTronText(def.Name, 28);
  ui::DrawTronTextGradientGlow(target, def.Name, midX - nameW / 2, y0 + 38, 28, ui::WithAlpha(c1, A),
                               ui::WithAlpha(c2, A), ui::WithAlpha(c1, alphaOf(a, 80)),
                               ui::WithAlpha(c2, alphaOf(a, 80)), 3);
  const double titleY = y0 + 38 + hN + 30;
  ui::DrawUITextCenteredSized(target, kTitle, game::RefWidth / 2, static_cast<int>(titleY), 20, {255, 255, 255, A});

  const double row = titleY + hT + 20;
  if (pair) drawSynergyBadgeRecipe(target, row, A);

  double y = row + 56;
  for (const std::string& line : lines) {
    ui::DrawUITextWrapped(target, line, x0 + 20, y, W - 40, 18, ui::WithAlpha(effectLineColour(def, line), A));
    y += 30;
  }
  if (!plus.empty()) ui::DrawUITextWrapped(target, plus, x0 + 20, y, W - 40, 16, ui::WithAlpha(kGold, alphaOf(a, 120)));

  if (b.dismissing || b.timer < synergyBadgeState::kFullAt) return;
  const prompts::SourceAndFamily from = prompts::SourceFamily(gamepad);
  const double promptW = prompts::InlineWidth(prompts::ActionConfirm, "CONTINUE", from.source, from.family, 34);
  const double pulse = 0.5 + 0.5 * std::sin(time * 3);
  prompts::DrawInline(target, prompts::ActionConfirm, "CONTINUE", from.source, from.family, midX - promptW / 2,
                      y0 + H - 47, 34, {180, 180, 200, alphaOf(pulse * a, 180)});
}

// Up to three towers as shape and name, joined by " + ", centred.
void Scene::drawSynergyBadgeRecipe(engine::Image* target, double row, std::uint8_t alpha) {
  const std::size_t n = std::min<std::size_t>(synergyBadge.towers.size(), 3);
  const double join = ui::MeasureText(kJoin, 18).first;
  double width = 0;
  for (std::size_t i = 0; i < n; ++i) {
    width += 40 + ui::MeasureText(synergyBadge.towers[i]->Def->Name, 18).first + (i > 0 ? join : 0);
  }
  double x = static_cast<double>(game::RefWidth) / 2 - width / 2;
  const double mid = row + 18;
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) {
      ui::DrawUITextSized(target, kJoin, static_cast<int>(x), static_cast<int>(mid - 9), 18, {255, 255, 255, alpha});
      x += join;
    }
    const data::TowerDef& t = *synergyBadge.towers[i]->Def;
    const ui::Color c = ui::WithAlpha(hudColor(t.Color), alpha);
    shapes::DrawShape(target, static_cast<shapetype::ShapeType>(t.Shape), x + 16, mid, 16, 0, c, false, 2.5);
    ui::DrawUITextSized(target, t.Name, static_cast<int>(x + 40), static_cast<int>(mid - 9), 18, c);
    x += 40 + ui::MeasureText(t.Name, 18).first;
  }
}

}  // namespace lq::gameplay
