// The profile screen's frame: grid, title, cloud box, the three cards,
// footer, and an open dialog last over a dimmed screen.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/input.h"
#include "internal/data/levels.h"
#include "internal/game/layout.h"
#include "internal/game/scale.h"
#include "internal/game/screen.h"
#include "internal/render/gridbg/grid.h"
#include "internal/render/shapes/shapes.h"
#include "internal/scenes/profileselect/profileselect.h"
#include "internal/ui/colors.h"
#include "internal/ui/prompts/prompts.h"
#include "internal/ui/crisp_text.h"
#include "internal/ui/hover.h"
#include "internal/ui/neon.h"
#include "internal/ui/surface.h"
#include "internal/ui/text_accessibility.h"
#include "internal/ui/text_draw.h"
#include "internal/ui/text_fit.h"
#include "internal/ui/text_measure.h"

namespace lq::profileselect {
namespace {

using Color = engine::RGBA;
constexpr Color kCyan{0, 255, 255, 255};
constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kRed{255, 50, 50, 255};
constexpr Color kAmber{255, 190, 60, 255};
constexpr Color kIceBlue{185, 240, 255, 255};
constexpr Color kGreen{0, 255, 100, 255};
constexpr Color kPurple{180, 100, 255, 255};
constexpr Color kCardAccent{60, 100, 140, 255};
constexpr Color kCardFace{10, 15, 25, 232};
constexpr Color kBarTrack{20, 35, 55, 200};
constexpr Color kGrid{15, 30, 45, 255};
constexpr Color kFooterBand{5, 10, 20, 200};
constexpr Color kFooterLine{40, 60, 90, 200};

double screenW() { return static_cast<double>(game::RefWidth); }
double screenH() { return static_cast<double>(game::RefHeight); }

bool mouseHeld() { return engine::IsMouseButtonPressed(engine::MouseButtonLeft); }

std::uint8_t alphaOf(double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0)); }

ui::SurfaceRect surface(engine::Image* screen, const rect& r, Color accent, Color face, ui::SurfaceState state,
                        ui::SurfaceEdge edge, double depth, double time) {
  return ui::DrawSurface(screen, r.x, r.y, r.w, r.h,
                         {.Accent = accent, .Fill = face, .Kind = ui::SurfaceRaised, .State = state, .Edge = edge,
                          .Depth = depth, .Time = time});
}

}  // namespace

void Scene::Draw(engine::Image* screen) {
  const double offset = ui::ReducedMotion() ? 0 : std::fmod(time_ * 10, 60);
  gridbg::DrawSnapped(screen, 60, offset, 0, kGrid);
  drawTitle(screen);
  drawCloudStatus(screen);
  for (int slot = 0; slot < 3; ++slot) drawCard(screen, slot);
  drawFooter(screen);
  if (showCloudConflict_) {
    drawCloudConflict(screen);
  } else if (showDeleteConfirm_) {
    drawDeleteConfirm(screen);
  }
}

void Scene::drawTitle(engine::Image* screen) {
  const int x = static_cast<int>(screenW() / 2);
  const int y = game::IsPhone() ? 40 : 60;
  ui::DrawUITextCenteredSized(screen, "SELECT PROFILE", x, y, 32, kCyan);
  ui::DrawUITextCentered(screen, "Choose a save slot to continue", x, y + 50, kWhite);
}

void Scene::drawCard(engine::Image* screen, int slot) {
  const rect r = cardRect(slot);
  const save::ProfileSummary& p = profiles_[slot];
  const bool selected = selectedSlot_ == slot;
  bool hovered = ui::IsHovered(r.x, r.y, r.w, r.h);
  if (hovered && p.Exists && !loadFailed_[slot]) {
    const auto [px, py] = game::CursorPosRef();
    if (deleteButtonRect(slot).contains(px, py)) hovered = false;
  }
  const bool pressed = hovered && mouseHeld();
  const Color accent = selected ? kCyan : kCardAccent;
  const Color face = selected ? ui::DimColorAlpha(kCyan, 10, 236) : kCardFace;
  const ui::SurfaceState state = pressed    ? ui::SurfacePressed
                                 : hovered  ? ui::SurfaceHover
                                 : selected ? ui::SurfaceSelected
                                            : ui::SurfaceNormal;
  const ui::SurfaceRect c = surface(screen, r, accent, face, state, ui::SurfaceEdgeTop, 5, time_);
  if (loadFailed_[slot]) {
    const double step = std::max(28.0, ui::TextHeight(18) + 8);
    const double y0 = c.Y + (c.H - 3 * step) / 2;
    const std::string_view lines[3] = {"SAVE UNAVAILABLE", "PROGRESS KEPT", "SELECT TO RETRY"};
    for (int i = 0; i < 3; ++i) ui::DrawUITextInBox(screen, lines[i], c.X + 15, y0 + i * step, c.W - 30, step, kAmber);
  } else if (p.Exists) {
    drawPopulatedCard(screen, slot, r, c.X, c.Y, c.W, c.H);
  } else {
    drawEmptyCard(screen, slot, r, c.X, c.Y, c.W, c.H);
  }
}

void Scene::drawEmptyCard(engine::Image* screen, int slot, const rect& r, double cx, double cy, double cw, double ch) {
  const int emptyY = static_cast<int>(cy + ch / 2 - 30);
  ui::DrawUITextCenteredSized(screen, "EMPTY", static_cast<int>(cx + cw / 2), emptyY, 24, kWhite);
  const bool hovered = ui::IsHovered(r.x + r.w / 2 - 80, r.y + r.h / 2, 160, 36);
  const bool selected = selectedSlot_ == slot;
  Color accent = kWhite, face{10, 15, 25, 190}, label = kWhite;
  ui::SurfaceState state = ui::SurfaceNormal;
  if (selected || hovered) {
    const double k = 0.6 + 0.4 * ui::GlowPulse(time_, 3);
    accent = {0, 255, 255, alphaOf(200 * k)};
    face = {0, 255 / 8, 255 / 8, alphaOf(160 * k)};
    label = {0, 255, 255, alphaOf(220 * k)};
    state = selected ? ui::SurfaceFocused : ui::SurfaceHover;
  }
  if (hovered && mouseHeld()) state = ui::SurfacePressed;
  const ui::SurfaceRect b =
      surface(screen, {cx + cw / 2 - 80, static_cast<double>(emptyY) + 30, 160, 36}, accent, face, state,
              ui::SurfaceEdgeBottom, 4, time_);
  ui::DrawUITextInBoxSized(screen, "NEW GAME", b.X, b.Y, b.W, b.H, 14, label);
}

void Scene::drawPopulatedCard(engine::Image* screen, int slot, const rect& r, double cx, double cy, double cw,
                              double ch) {
  const save::ProfileSummary& p = profiles_[slot];
  const double mx = cx + cw / 2;
  textBuf_.clear();
  fmt::format_to(std::back_inserter(textBuf_), "PROFILE {}", slot + 1);
  const double th = ui::MeasureText(textBuf_, 22).second;
  const double lh = std::max(ui::TextHeight(18), ui::MeasureText("ACHIEVEMENTS: 999999", 18).second);
  const double titleY = cy + 10 + th / 2;
  const double levelY = std::max(cy + 65, cy + 10 + th + 12);
  const double barY = levelY + lh + 6;
  const double starsY = barY + 8 + 12;
  const double crystalsY = starsY + lh + 6;
  const double achievementsY = starsY + 2 * (lh + 6);
  const double promptY = cy + ch - 40;
  ui::DrawUITextCenteredSized(screen, textBuf_, static_cast<int>(mx), static_cast<int>(titleY), 22, kCyan);

  // The DEL button follows the card's lift; its hover uses the unmoved rectangle.
  const rect d = deleteButtonRect(slot);
  const auto [px, py] = game::CursorPosRef();
  const bool delHovered = d.contains(px, py);
  const ui::SurfaceState delState = delHovered && mouseHeld() ? ui::SurfacePressed
                                    : delHovered              ? ui::SurfaceHover
                                                              : ui::SurfaceNormal;
  const ui::SurfaceRect dc =
      ui::DrawControlSurface(screen, d.x + (cx - r.x), d.y + (cy - r.y), d.w, d.h, kRed, delState, time_);
  ui::DrawUITextInBox(screen, "DEL", dc.X, dc.Y, dc.W, dc.H, kRed);

  const int x = static_cast<int>(cx) + 20;
  const int64_t levels = data::TotalLevels();
  textBuf_.clear();
  fmt::format_to(std::back_inserter(textBuf_), "LEVEL {}/{}", p.HighestLevel, levels);
  ui::DrawUIText(screen, textBuf_, x, static_cast<int>(levelY), kWhite);
  const double value = levels == 0 ? 0 : std::min(1.0, static_cast<double>(p.HighestLevel) / static_cast<double>(levels));
  ui::DrawNeonBar(screen, cx + 20, barY, cw - 40, 8, value, kCyan, kBarTrack);
  textBuf_.clear();
  fmt::format_to(std::back_inserter(textBuf_), "STARS: {}", p.TotalStars);
  ui::DrawUIText(screen, textBuf_, x, static_cast<int>(starsY), kAmber);
  textBuf_.clear();
  fmt::format_to(std::back_inserter(textBuf_), "CRYSTALS: {}", p.Crystals);
  ui::DrawUIText(screen, textBuf_, x, static_cast<int>(crystalsY), kIceBlue);
  textBuf_.clear();
  fmt::format_to(std::back_inserter(textBuf_), "ACHIEVEMENTS: {}", p.AchievementCount);
  ui::DrawUIText(screen, textBuf_, x, static_cast<int>(achievementsY), kGreen);

  if (selectedSlot_ != slot) return;
  const double k = 0.6 + 0.4 * ui::GlowPulse(time_, 3);
  const prompts::SourceAndFamily device = prompts::SourceFamily(gamepad_);
  const double w = prompts::InlineWidth(prompts::ActionContinue, "CONTINUE", device.source, device.family, 26);
  prompts::DrawInline(screen, prompts::ActionContinue, "CONTINUE", device.source, device.family,
                      static_cast<double>(static_cast<int>(mx)) - w / 2,
                      static_cast<double>(static_cast<int>(promptY)) - 13, 26, {0, 255, 255, alphaOf(200 * k)});
}

void Scene::drawFooter(engine::Image* screen) {
  const double fy = screenH() - 45;
  shapes::DrawRect(screen, 0, fy, screenW(), 45, kFooterBand);
  shapes::DrawLine(screen, 0, fy, screenW(), fy, 1, kFooterLine);
  const std::string_view text = ui::TruncateUIText(
      "[LEFT/RIGHT] Navigate  |  [ENTER] Select  |  [DEL] Delete  |  [ESC] Back", screenW() - 40, 18);
  const double h = ui::MeasureText(text, 18).second;
  ui::DrawUIText(screen, text, 20, static_cast<int>(fy + (45 - h) / 2), kWhite);
}

void Scene::drawCloudStatus(engine::Image* screen) {
  const save::CloudSyncInfo info = cloudInfo();
  if (info.Status == save::CloudSyncStatus::Disabled) return;
  Color c = kCyan;
  switch (info.Status) {
    case save::CloudSyncStatus::Uploading:
    case save::CloudSyncStatus::Downloading: c = kPurple; break;
    case save::CloudSyncStatus::Conflict: c = kAmber; break;
    case save::CloudSyncStatus::Error:
    case save::CloudSyncStatus::Offline: c = kRed; break;
    default: break;
  }
  const rect box = cloudStatusRect();
  ui::SurfaceState state = ui::SurfaceNormal;
  if (cloudRetryable(info) && ui::IsHovered(box.x, box.y, box.w, box.h)) {
    state = mouseHeld() ? ui::SurfacePressed : ui::SurfaceHover;
  }
  const ui::SurfaceRect cr = surface(screen, box, c, ui::DimColorAlpha(c, 4, 210), state, ui::SurfaceEdgeLeft, 3, time_);
  const auto [first, second] = cloudStatusLines(info, cloudRetryMessage_);
  ui::DrawUITextSized(screen, ui::TruncateUIText(first, cr.W - 22, 12), static_cast<int>(cr.X + 12),
                      static_cast<int>(cr.Y + 9), 12, c);
  ui::DrawUITextSized(screen, ui::TruncateUIText(second, cr.W - 22, 9), static_cast<int>(cr.X + 12),
                      static_cast<int>(cr.Y + 32), 9, kWhite);
}

void Scene::drawDeleteConfirm(engine::Image* screen) {
  ui::FlushReadableLayer(screen);
  shapes::DrawRect(screen, 0, 0, screenW(), screenH(), {0, 0, 0, 160});
  const deleteConfirmLayout l = computeDeleteConfirmLayout();
  ui::DrawNeonPanel(screen, l.x, l.y, l.w, l.h, kRed, time_);
  const int cx = static_cast<int>(screenW() / 2);
  textBuf_.clear();
  fmt::format_to(std::back_inserter(textBuf_), "DELETE PROFILE {}?", deleteSlot_ + 1);
  ui::DrawUITextCentered(screen, ui::TruncateUIText(textBuf_, l.w - 32, 18), cx, static_cast<int>(l.titleY), kRed);
  ui::DrawUITextCentered(screen, ui::TruncateUIText("THIS CANNOT BE UNDONE", l.w - 32, 18), cx,
                         static_cast<int>(l.warningY), kWhite);
  const save::ProfileSummary& p = profiles_[deleteSlot_];
  if (p.Exists) {
    textBuf_.clear();
    fmt::format_to(std::back_inserter(textBuf_), "Level {} | {} Stars | {} Crystals", p.HighestLevel, p.TotalStars,
                   p.Crystals);
    ui::DrawUITextCentered(screen, ui::TruncateUIText(textBuf_, l.w - 32, 18), cx, static_cast<int>(l.summaryY), kWhite);
  }
  const auto [px, py] = game::CursorPosRef();
  const prompts::SourceAndFamily device = prompts::SourceFamily(gamepad_);
  const auto button = [&](double x, double y, prompts::ConfirmationChoice choice, Color face, Color accent, Color text,
                          bool focused) {
    const bool hovered = px >= x && px <= x + l.buttonW && py >= y && py <= y + l.buttonH;
    prompts::DrawConfirmationButton(screen, choice, device.source, device.family, x, y, l.buttonW, l.buttonH, face,
                                    hovered ? ui::SurfaceHover : ui::SurfaceNormal, accent, text, focused);
  };
  button(l.yesX, l.yesY, prompts::ChoiceYes, ui::DimColorAlpha(kRed, 4, 200), kRed, kRed, deleteChoice_ == 1);
  button(l.noX, l.noY, prompts::ChoiceNo, {0, 63, 63, 200}, kCyan, kWhite, deleteChoice_ == 0);
}

void Scene::drawCloudConflict(engine::Image* screen) {
  ui::FlushReadableLayer(screen);
  shapes::DrawRect(screen, 0, 0, screenW(), screenH(), {0, 0, 0, 175});
  const cloudConflictLayout l = computeCloudConflictLayout();
  ui::DrawNeonPanel(screen, l.x, l.y, l.w, l.h, kAmber, time_);
  const int cx = static_cast<int>(screenW() / 2);
  textBuf_.clear();
  fmt::format_to(std::back_inserter(textBuf_), "CLOUD SAVE CONFLICT \u2014 PROFILE {}", cloudConflictSlot_ + 1);
  ui::DrawUITextCentered(screen, ui::TruncateUIText(textBuf_, l.w - 32, 18), cx, static_cast<int>(l.titleY), kAmber);
  ui::DrawUITextWrapped(screen,
                        "This device and the cloud contain different saves with no reliable timestamp. Choose which "
                        "copy to keep; uploads stay blocked until you decide. Press Esc to decide later.",
                        l.x + 28, l.bodyY, l.w - 56, 18, kWhite);
  if (!cloudConflictError_.empty()) {
    ui::DrawUITextCentered(screen, cloudConflictError_, cx, static_cast<int>(l.errorY), kRed);
  }
  const auto [px, py] = game::CursorPosRef();
  const auto over = [&](double x) { return px >= x && px <= x + l.buttonW && py >= l.buttonY && py <= l.buttonY + l.buttonH; };
  drawCloudConflictButton(screen, l.keepX, l.buttonY, l.buttonW, l.buttonH, "KEEP THIS DEVICE", kCyan, over(l.keepX),
                          cloudConflictChoice_ == 0);
  drawCloudConflictButton(screen, l.cloudX, l.buttonY, l.buttonW, l.buttonH, "USE CLOUD SAVE", kPurple,
                          over(l.cloudX), cloudConflictChoice_ == 1);
}

void Scene::drawCloudConflictButton(engine::Image* screen, double x, double y, double w, double h,
                                    std::string_view label, Color c, bool hovered, bool focused) {
  const ui::SurfaceState state = hovered && mouseHeld() ? ui::SurfacePressed
                                 : hovered              ? ui::SurfaceHover
                                                        : ui::SurfaceNormal;
  const ui::SurfaceRect b = surface(screen, {x, y, w, h}, c, ui::DimColorAlpha(c, 4, 210), state, ui::SurfaceEdgeLeft, 4, time_);
  if (focused) ui::DrawFocusFrame(screen, b.X, b.Y, b.W, b.H, c, time_);
  ui::DrawUITextInBox(screen, ui::TruncateUIText(label, b.W - 16, 18), b.X, b.Y, b.W, b.H, kWhite);
}

}  // namespace lq::profileselect
