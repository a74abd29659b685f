// The desktop sidebar: one entry per visible group, the crystal counter at
// the top and a BACK button at the bottom; and the page geometry the hub's
// pages share around it.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/input.h"
#include "internal/game/layout.h"
#include "internal/game/safe_area.h"
#include "internal/game/ui_layout.h"
#include "internal/render/shapes/shapes.h"
#include "internal/scenes/stageselect/stageselect.h"
#include "internal/ui/currency.h"
#include "internal/ui/hover.h"
#include "internal/ui/surface.h"
#include "internal/ui/text_draw.h"
#include "internal/ui/text_measure.h"
#include "internal/ui/tronfont.h"

namespace lq::stageselect {
namespace {

struct sidebarItem {
  TabGroup group;
  std::string_view label;
  Color color;
};
constexpr sidebarItem kSidebarItems[] = {
    {GroupPlay, "PLAY", {0, 255, 255, 255}},          {GroupArsenal, "ARMORY", {255, 0, 255, 255}},
    {GroupCodex, "CODEX", {0, 255, 100, 255}},        {GroupMusic, "MUSIC", {180, 100, 255, 255}},
    {GroupExperimental, "EXPERIMENTAL", {255, 50, 200, 255}},
};
constexpr sidebarItem kSidebarBottomItems[] = {
    {GroupOptions, "OPTIONS", {255, 80, 80, 255}},
    {GroupCredits, "CREDITS", {255, 100, 200, 255}},
};

constexpr double kEntryH = 44;
constexpr double kPitch = kEntryH + 4;

double safeLeft() { return static_cast<double>(game::SafeInsetLeft); }
double safeTop() { return static_cast<double>(game::SafeInsetTop); }
double safeBottom() { return static_cast<double>(game::RefHeight - game::SafeInsetBottom); }

bool creditsShown(SaveManager* save) { return save != nullptr && save->IsLevelCompleted(75); }

double stackTop(bool credits) {
  const double n = credits ? 7 : 6;
  const double stackH = kPitch * n - 4 + 12;
  const double reserve = std::max(60.0, 40 + kEntryH);
  return safeTop() + std::max(0.0, (safeBottom() - safeTop() - reserve - stackH) / 2);
}

// The y of each shown entry, upper entries first.
template <class F>
void forEachShownEntry(bool credits, F&& f) {
  const double top = stackTop(credits);
  int k = 0;
  for (const sidebarItem& item : kSidebarItems) f(item, top + k++ * kPitch);
  for (const sidebarItem& item : kSidebarBottomItems) {
    if (item.group == GroupCredits && !credits) continue;
    f(item, top + 12 + k++ * kPitch);
  }
}

rectF backButtonRect() {
  const double width = getSidebarW();
  return {safeLeft() + 14, safeBottom() - std::max(100.0, kEntryH + 30), width - safeLeft() - 28, kEntryH};
}

Color halved(Color c) { return {static_cast<uint8_t>(c.R / 2), static_cast<uint8_t>(c.G / 2), static_cast<uint8_t>(c.B / 2), c.A}; }

}  // namespace

double getSidebarW() {
  double width = 188;
  for (const auto& items : {std::span<const sidebarItem>(kSidebarItems), std::span<const sidebarItem>(kSidebarBottomItems)}) {
    for (const sidebarItem& item : items) width = std::max(width, ui::MeasureText(item.label, 18).first + 38 + 14);
  }
  return width + safeLeft();
}

double desktopContentMargin() { return getSidebarW() + 12; }

desktopTwoPaneLayout computeDesktopTwoPaneLayout(double listW) {
  desktopTwoPaneLayout l{};
  l.gap = game::IsTablet() ? 16 : 20;
  l.margin = desktopContentMargin();
  l.listX = l.margin;
  l.listY = hubListTop;
  l.listW = listW;
  l.listH = getLevelListHeight();
  l.previewX = l.margin + listW + l.gap;
  l.previewY = hubListTop;
  l.previewH = l.listH;
  l.previewW = std::max(0.0, game::SafeRightEdge() - l.gap - l.previewX);
  return l;
}

double getLevelListHeight() { return std::max(0.0, game::SafeBottomEdge() - hubListTop - 50); }

void Scene::drawSidebar(engine::Image* screen) {
  const double width = getSidebarW();
  ui::DrawSurface(screen, 0, 0, width, static_cast<double>(game::RefHeight),
                  {.Accent = {40, 60, 90, 200}, .Fill = {8, 12, 20, 255}, .Kind = ui::SurfaceRecessed,
                   .Edge = ui::SurfaceEdgeRight, .Depth = 3, .Time = time_});
  const bool credits = creditsShown(save_);
  const TabGroup active = currentGroup();
  forEachShownEntry(credits, [&](const sidebarItem& item, double y) {
    drawSidebarItem(screen, y, width, item.group, item.label, item.color, active);
  });
  const double dividerY = stackTop(credits) + 5 * kPitch + 6;
  shapes::DrawLine(screen, 14, dividerY, width - 14, dividerY, 1, {40, 60, 90, 80});
  if (needsBackButton()) {
    const rectF b = backButtonRect();
    const Color c = tabGroups()[active].color;
    const bool hovered = ui::IsHovered(b.x, b.y, b.w, b.h);
    const ui::SurfaceState state = hovered && engine::IsMouseButtonPressed(engine::MouseButtonLeft) ? ui::SurfacePressed
                                   : hovered                                                   ? ui::SurfaceHover
                                                                                               : ui::SurfaceNormal;
    const ui::SurfaceRect r = ui::DrawSurface(
        screen, b.x, b.y, b.w, b.h,
        {.Accent = c, .Kind = ui::SurfaceRaised, .State = state, .Edge = ui::SurfaceEdgeBottom, .Depth = 4, .Time = time_});
    ui::DrawUITextInBoxSized(screen, "BACK", r.X, r.Y, r.W, r.H, 18, hovered ? c : halved(c));
  }
  drawSidebarCrystals(screen);
}

void Scene::drawSidebarItem(engine::Image* screen, double y, double width, TabGroup group, std::string_view label,
                            Color colour, TabGroup active) {
  const double x = safeLeft(), w = width - safeLeft();
  const bool selected = group == active;
  const bool hovered = ui::IsHovered(x, y, w, kEntryH);
  const bool pressed = hovered && engine::IsMouseButtonPressed(engine::MouseButtonLeft);
  ui::SurfaceStyle style{.Accent = colour, .Time = time_};
  style.State = pressed ? ui::SurfacePressed : selected ? ui::SurfaceSelected : hovered ? ui::SurfaceHover : ui::SurfaceNormal;
  if (selected) {
    style.Kind = ui::SurfaceRaised;
    style.Fill = {static_cast<uint8_t>(colour.R / 6), static_cast<uint8_t>(colour.G / 6), static_cast<uint8_t>(colour.B / 6), 220};
    style.Edge = ui::SurfaceEdgeLeft;
    style.Depth = 3;
  } else if (hovered) {
    style.Kind = ui::SurfaceRaised;
    style.Fill = {30, 60, 90, 255};
    style.Edge = ui::SurfaceEdgeLeft;
    style.Depth = 2;
  } else {
    style.Kind = ui::SurfaceRecessed;
    style.Fill = {8, 12, 20, 255};
    style.Depth = 2;
  }
  const ui::SurfaceRect c = ui::DrawSurface(screen, x, y, w, kEntryH, style);
  if (selected && gamepad_ != nullptr && gamepad_->Connected && gamepad_->CursorActive) {
    ui::DrawFocusFrame(screen, c.X, c.Y, c.W, c.H, colour, time_);
  }
  shapes::DrawRect(screen, c.X + 18, c.Y + (c.H - 8) / 2, 8, 8, selected || hovered ? colour : halved(colour));
  const double lh = ui::MeasureText(label, 18).second;
  ui::drawUITextTwinned(screen, label, static_cast<int>(c.X + 38), static_cast<int>(c.Y + (c.H - lh) / 2), 18,
                        selected || hovered ? Color{255, 255, 255, 255} : Color{127, 127, 127, 255});
}

void Scene::drawSidebarCrystals(engine::Image* screen) {
  const double target = save_ != nullptr ? static_cast<double>(save_->GetCrystals()) : 0;
  if (displayCrystals_ == 0 && target > 0) displayCrystals_ = target;
  if (displayCrystals_ != target) {
    const double diff = target - displayCrystals_;
    double step = diff * 0.08;
    if (step > 0 && step < 1) step = 1;
    if (step < 0 && step > -1) step = -1;
    displayCrystals_ += step;
    if ((diff > 0 && displayCrystals_ > target) || (diff < 0 && displayCrystals_ < target)) displayCrystals_ = target;
  }
  const auto v = static_cast<int64_t>(displayCrystals_);
  if (v != cachedCrystals_ || cachedCrystalStr_.empty()) {
    cachedCrystals_ = v;
    cachedCrystalStr_.clear();
    fmt::format_to(std::back_inserter(cachedCrystalStr_), "{}", v);
  }
  const bool counting = displayCrystals_ != target;
  const double y = safeTop() + 16;
  ui::DrawCrystalIconAlpha(screen, 26, y + 9, counting ? 12 : 10, 255);
  ui::drawUITextTwinned(screen, cachedCrystalStr_, 40, static_cast<int>(y), 18,
                        counting ? Color{255, 255, 255, 255} : Color{185, 240, 255, 255});
}

rectF Scene::sidebarEntryRect(TabGroup group) const {
  rectF r;
  forEachShownEntry(creditsShown(save_), [&](const sidebarItem& item, double y) {
    if (item.group == group) r = {safeLeft(), y, getSidebarW() - safeLeft(), kEntryH};
  });
  return r;
}

bool Scene::needsBackButton() const {
  switch (currentGroup()) {
    case GroupPlay: return !gridModes_[GroupPlay];
    case GroupArsenal: return !gridModes_[GroupArsenal];
    case GroupCodex: return !gridModes_[GroupCodex];
    case GroupExperimental: return !gridModes_[GroupExperimental];
    case GroupOptions: return !gridModes_[GroupOptions];
    case GroupMusic:
    case GroupCredits: return false;
  }
  return false;
}

void Scene::triggerBackButton() {
  const TabGroup g = currentGroup();
  if (g == GroupMusic || g == GroupCredits) return;
  gridDrillOut(g);
}

bool Scene::handleSidebarClick(int64_t x, int64_t y) {
  const double width = getSidebarW();
  const auto px = static_cast<double>(x), py = static_cast<double>(y);
  if (px < safeLeft() || px > width) return false;
  bool handled = false;
  forEachShownEntry(creditsShown(save_), [&](const sidebarItem& item, double top) {
    if (handled || py < top || py >= top + kEntryH) return;
    activateSidebarGroup(item.group);
    handled = true;
  });
  if (handled) return true;
  const rectF b = backButtonRect();
  if (needsBackButton() && py >= b.y && py < b.y + b.h && px >= b.x && px <= b.x + b.w) triggerBackButton();
  return true;
}

void Scene::activateSidebarGroup(TabGroup group) {
  const TabGroup current = currentGroup();
  if (group == GroupMusic || group == GroupCredits) {
    activateSubTab(tabGroups()[group].subTabs.front());
    return;
  }
  if (current == group) {
    if (!gridModes_[group]) gridDrillOut(group);
    return;
  }
  activateSubTab(tabGroups()[group].subTabs.front());
  gridModes_[group] = true;
}

}  // namespace lq::stageselect
