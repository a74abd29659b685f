// The report's PROGRESS page: what the run earned and where it leaves the
// player (rewards, stage progress, score bonuses, synergy progress, challenge
// objectives, hero experience), notes for what it did not earn, and the run's
// details, as cards in a scrolling pane.
#include <algorithm>
#include <cmath>

#include "internal/data/mastery.h"
#include "internal/game/screen.h"
#include "internal/render/shapes/draw_shape.h"
#include "internal/scenes/gameplay/draw_support.h"
#include "internal/scenes/gameplay/draw_ui_endscreen.h"
#include "internal/scenes/gameplay/endscreen_progress.h"
#include "internal/scenes/gameplay/endscreen_tab_layout.h"
#include "internal/scenes/gameplay/hud_numbers.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/ui/text_cache_arena.h"
#include "internal/ui/text_draw.h"
#include "internal/ui/text_fit.h"
#include "internal/ui/text_measure.h"
#include "internal/ui/tron_text.h"

namespace lq::gameplay {
namespace {

using ui::Color;

constexpr Color kAmber{255, 200, 50, 255};
constexpr Color kGreen{0, 255, 100, 255};
constexpr Color kLabel{150, 170, 200, 255};
constexpr Color kMuted{180, 180, 200, 255};
constexpr Color kYellow{255, 255, 0, 255};
constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kGold{255, 190, 60, 255};
constexpr Color kBand{20, 35, 55, 255};
constexpr Color kRed{255, 50, 50, 255};
constexpr Color kCyan{0, 255, 255, 255};

int px(double v) { return static_cast<int>(std::trunc(v)); }

double rowTop(const endScreenRect& r, std::size_t i, double pitch) { return r.Y + 48 + static_cast<double>(i) * pitch; }

// Even rows of a ledger sit on a band.
void drawLedgerBand(engine::Image* target, const endScreenRect& r, std::size_t i, double pitch, double band,
                    double fade) {
  if (i % 2 != 0) return;
  shapes::DrawRect(target, r.X + 10, rowTop(r, i, pitch), r.W - 20, band, fadeColor(kBand, 130, fade));
}

Color rgb(data::RGBA c) { return {c.R, c.G, c.B, 255}; }

}  // namespace

endScreenProgressInputs Scene::endScreenProgressLayoutInputs() const {
  const bool rogue = gameMode == GameMode::Rogue;
  endScreenProgressInputs in;
  in.reward = !rogue && crystalsAwarded >= 1;
  in.mastery = gameMode == GameMode::Normal;
  in.bonuses = static_cast<std::int64_t>(scoreSkill.endBreakdown.size());
  in.synergies = static_cast<std::int64_t>(finalSynergyProgressCount);
  if (gameMode == GameMode::TutorialChallenge && challenge.def) {
    in.objectives = static_cast<std::int64_t>(challenge.def->Objectives.size());
  }
  in.hero = heroTower != nullptr && gameMode != GameMode::Coop;
  in.phone = game::IsPhone();
  return in;
}

endScreenProgressPlan Scene::endScreenProgressLayout(endScreenRect pane, double scroll) const {
  return computeEndScreenProgressLayout(pane, scroll, endScreenProgressLayoutInputs());
}

void Scene::drawTabbedEndScreenProgress(engine::Image* target, shapes::Color accent, double fade,
                                        const endScreenSafeLayout& l) {
  const endScreenRect pane = computeEndScreenTabPanes(l, endScreenTab::Progress, game::IsPhone()).primary;
  double& scroll = endScreen.tabs.progressScroll;
  scroll = clampEndScreenScroll(scroll, pane.H, endScreenProgressLayout(pane, 0).contentHeight);
  const endScreenProgressPlan plan = endScreenProgressLayout(pane, scroll);
  engine::Image* view = endScreenClipImage(target, pane);
  using C = endScreenProgressCard;
  auto shown = [&](C c) { return plan.card(c).W > 0; };
  if (shown(C::Reward)) drawEndScreenRewardCard(view, plan.card(C::Reward), fade);
  if (shown(C::Mastery)) drawEndScreenMasteryCard(view, plan.card(C::Mastery), accent, fade);
  if (shown(C::Bonus)) drawEndScreenBonusCard(view, plan.card(C::Bonus), accent, fade);
  if (shown(C::Synergy)) drawEndScreenSynergyLedger(view, plan.card(C::Synergy), fade);
  if (shown(C::Objectives)) drawEndScreenObjectiveLedger(view, plan.card(C::Objectives), accent, fade);
  if (shown(C::Hero)) drawEndScreenHeroXPCard(view, plan.card(C::Hero), accent, fade);
  if (shown(C::Notes))
    drawEndScreenProgressNotes(view, plan.card(C::Notes), plan.noBonus, plan.noSynergy, accent, fade);
  drawEndScreenRunDetailsCard(view, plan.card(C::RunDetails), accent, fade);
  drawEndScreenScrollbar(target, {pane.X + pane.W - 5, pane.Y + 6, 3, pane.H - 12}, scroll, pane.H, plan.contentHeight);
}

void Scene::drawEndScreenRewardCard(engine::Image* target, const endScreenRect& r, double fade) {
  const std::string_view value = frameIntText("+", crystalsAwarded, "");
  const std::string_view label = "CRYSTALS";
  drawEndScreenCard(target, r, "REWARDS", kAmber, fade);
  const endScreenRect inner{r.X + 18, r.Y + 38, std::max(0.0, r.W - 36), std::max(0.0, r.H - 42)};
  const double labelSize = ui::FitUIFontSize(label, 0.35 * inner.W, 11, 7);
  const auto [labelW, labelH] = ui::MeasureText(label, labelSize);
  const double valueSize = fitEndScreenTronSize(value, std::max(0.0, inner.W - labelW - 14), inner.H, 22, 8);
  const double valueW = ui::MeasureTronText(value, valueSize);
  const double valueX = inner.X + (inner.W - (valueW + 14 + labelW)) / 2;
  ui::DrawTronTextGlow(target, value, valueX, ui::VerticalCenterTronY(inner.Y, inner.H, valueSize), valueSize,
                       fadeColor(kAmber, 255, fade), fadeColor(kAmber, 140, fade), 1.5);
  ui::DrawUITextSized(target, label, px(valueX + valueW + 14), px(inner.Y + (inner.H - labelH) / 2), labelSize,
                      fadeColor(kLabel, 220, fade));
}

// Whether the stage's mastery challenge was met is not judged by this
// encounter yet, so the card names the challenge without the earned mark.
void Scene::drawEndScreenMasteryCard(engine::Image* target, const endScreenRect& r, shapes::Color accent, double fade) {
  drawEndScreenCard(target, r, "STAGE PROGRESS", accent, fade);
  ui::DrawUITextSized(target, frameIntText("", starsAwarded, " / 3 STARS"), px(r.X + 18), px(r.Y + 45), 12,
                      fadeColor(kYellow, 245, fade));
  const data::MasteryChallengeDef* mastery = data::GetMasteryChallenge(levelNum);
  const std::string_view line = mastery != nullptr ? std::string_view(mastery->Name) : "NO MASTERY CHALLENGE";
  ui::DrawUITextSized(target, ui::TruncateUIText(line, r.W - 240, 11), px(r.X + 210), px(r.Y + 46), 11,
                      fadeColor(kMuted, 235, fade));
}

void Scene::drawEndScreenBonusCard(engine::Image* target, const endScreenRect& r, shapes::Color accent, double fade) {
  drawEndScreenCard(target, r, "SCORE BONUSES", accent, fade);
  for (std::size_t i = 0; i < scoreSkill.endBreakdown.size(); ++i) {
    const scoreBonusEntry& e = scoreSkill.endBreakdown[i];
    drawLedgerBand(target, r, i, kEndScreenBonusPitch, 36, fade);
    const double top = rowTop(r, i, kEndScreenBonusPitch);
    const std::string_view amount = frameIntText("+", e.Amount, "");
    const double amountW = ui::MeasureText(amount, 12).first;
    ui::DrawUITextSized(target, ui::TruncateUIText(e.Label, std::max(0.0, r.W - 54 - amountW), 11), px(r.X + 18),
                        px(top + 10), 11, fadeColor(kWhite, 235, fade));
    ui::DrawUITextSized(target, amount, px(r.X + r.W - 20 - amountW), px(top + 9), 12, fadeColor(kGold, 255, fade));
  }
}

void Scene::drawEndScreenSynergyLedger(engine::Image* target, const endScreenRect& r, double fade) {
  drawEndScreenCard(target, r, "SYNERGY PROGRESS", kGreen, fade);
  for (std::size_t i = 0; i < finalSynergyProgressCount; ++i) {
    const endSynergyProgress& row = finalSynergyProgress[i];
    drawLedgerBand(target, r, i, kEndScreenSynergyPitch, 42, fade);
    const double top = rowTop(r, i, kEndScreenSynergyPitch);
    const Color own = rgb(row.Color);
    shapes::DrawRect(target, r.X + 14, top + 7, 4, 28, fadeColor(own, 230, fade));
    const std::string_view xp = frameIntText("+", row.XPDelta, " XP");
    const double xpW = ui::MeasureText(xp, 12).first;
    ui::DrawUITextSized(target, xp, px(r.X + r.W - 20 - xpW), px(top + 13), 12, fadeColor(kGreen, 255, fade));
    ui::DrawUITextSized(target, ui::TruncateUIText(row.Name, std::max(0.0, r.W - 64 - xpW), 12), px(r.X + 28),
                        px(top + 7), 12, fadeColor(own, 245, fade));
    std::string_view level = "SYNERGY+ UNLOCKED";
    if (!row.PlusUnlocked) {
      tc.buf.clear();
      tc.buf += "LV ";
      if (row.LevelBefore < row.LevelAfter) {
        appendInt(tc.buf, row.LevelBefore);
        tc.buf += " TO ";
      }
      appendInt(tc.buf, row.LevelAfter);
      level = ui::FrameString(tc.buf);
    }
    ui::DrawUITextSized(target, level, px(r.X + 28), px(top + 26), 9, fadeColor(kLabel, 215, fade));
  }
}

void Scene::drawEndScreenObjectiveLedger(engine::Image* target, const endScreenRect& r, shapes::Color accent,
                                         double fade) {
  drawEndScreenCard(target, r, "CHALLENGE OBJECTIVES", accent, fade);
  if (!challenge.def) return;
  const auto& objectives = challenge.def->Objectives;
  for (std::size_t i = 0; i < objectives.size(); ++i) {
    drawLedgerBand(target, r, i, kEndScreenObjectivePitch, 38, fade);
    const double top = rowTop(r, i, kEndScreenObjectivePitch);
    const bool met = isObjectiveMet(objectives[i]);
    ui::DrawUITextSized(target, met ? "COMPLETE" : "INCOMPLETE", px(r.X + 18), px(top + 11), 10,
                        fadeColor(met ? kGreen : kRed, 245, fade));
    ui::DrawUITextSized(target, ui::TruncateUIText(objectives[i].Label, r.W - 155, 11), px(r.X + 135), px(top + 10), 11,
                        fadeColor(kWhite, 230, fade));
  }
}

void Scene::drawEndScreenHeroXPCard(engine::Image* target, const endScreenRect& r, shapes::Color accent, double fade) {
  drawEndScreenCard(target, r, "HERO PROGRESS", accent, fade);
  if (heroTower == nullptr) return;
  const std::string_view name = heroTower->Def != nullptr ? std::string_view(heroTower->Def->Name) : "HERO";
  const std::string_view xp = frameIntText("+", heroTower->HeroXPEarned, " XP");
  const double xpW = ui::MeasureText(xp, 13).first;
  ui::DrawUITextSized(target, xp, px(r.X + r.W - 20 - xpW), px(r.Y + 43), 13, fadeColor(kYellow, 250, fade));
  ui::DrawUITextSized(target, ui::TruncateUIText(name, std::max(0.0, r.W - 54 - xpW), 12), px(r.X + 18), px(r.Y + 44),
                      12, fadeColor(kWhite, 240, fade));
}

void Scene::drawEndScreenProgressNotes(engine::Image* target, const endScreenRect& r, bool noBonus, bool noSynergy,
                                       shapes::Color accent, double fade) {
  drawEndScreenCard(target, r, "RUN NOTES", accent, fade);
  std::int64_t n = 0;
  auto line = [&](std::string_view label, std::string_view value) {
    const double y = r.Y + 51 + 28 * static_cast<double>(n++);
    ui::DrawUITextSized(target, label, px(r.X + 18), px(y), 10, fadeColor(kLabel, 205, fade));
    const double w = ui::MeasureText(value, 10).first;
    ui::DrawUITextSized(target, value, px(r.X + r.W - 18 - w), px(y), 10, fadeColor(kMuted, 205, fade));
  };
  if (noBonus) line("SCORE BONUSES", "NONE EARNED");
  if (noSynergy) line("SYNERGY XP", "NO XP GAINED");
}

void Scene::drawEndScreenRunDetailsCard(engine::Image* target, const endScreenRect& r, shapes::Color accent,
                                        double fade) {
  drawEndScreenCard(target, r, "RUN DETAILS", accent, fade);
  const std::string_view detail = endScreenContextDetail();
  tc.buf.clear();
  tc.buf += endScreenModeLabel(gameMode, mazeMode.endless);
  tc.buf += "  //  ";
  tc.buf += detail;
  const std::string_view first = ui::FrameString(tc.buf);
  ui::DrawUITextSized(target, ui::TruncateUIText(first, r.W - 36, 11), px(r.X + 18), px(r.Y + 45), 11,
                      fadeColor(kWhite, 230, fade));
  if (dailySeed == 0) return;
  tc.buf.clear();
  tc.buf += "SEED ";
  appendInt(tc.buf, dailySeed);
  if (seedCopiedTimer > 0) tc.buf += "  //  COPIED";
  ui::DrawUITextSized(target, ui::FrameString(tc.buf), px(r.X + 18), px(r.Y + 68), 10, fadeColor(kCyan, 220, fade));
}

}  // namespace lq::gameplay
