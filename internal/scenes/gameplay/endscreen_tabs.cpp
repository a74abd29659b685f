// The report's per-tick input: its timers, the daily seed copy, the pointer
// on tabs, buttons and rows, keys and controller between tabs, lists and
// footer, and confirm, retry, next and cancel mapped onto the footer.
#include <algorithm>
#include <array>
#include <charconv>
#include <tuple>

#include "engine/input.h"
#include "engine/inpututil/inpututil.h"
#include "internal/clipboard/clipboard.h"
#include "internal/game/scale.h"
#include "internal/game/screen.h"
#include "internal/input/gamepad.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

using engine::inpututil::IsKeyJustPressed;

constexpr double kTick = 1.0 / 60;

constexpr std::array<endScreenTab, 5> kAllTabs = {endScreenTab::Overview, endScreenTab::Towers,
                                                  endScreenTab::Timeline, endScreenTab::Breaches,
                                                  endScreenTab::Progress};
constexpr std::array<endScreenTab, 2> kGuestTabs = {endScreenTab::Overview, endScreenTab::Progress};
constexpr std::array<endScreenTab, 1> kOverviewOnly = {endScreenTab::Overview};

}  // namespace

std::span<const endScreenTab> Scene::endScreenVisibleTabs() const {
  if (gameMode == GameMode::Coop && guestSeat()) return kGuestTabs;
  if (gameMode == GameMode::Versus && guestSeat()) return kOverviewOnly;
  return kAllTabs;
}

void Scene::normalizeEndScreenTab() {
  const std::span<const endScreenTab> visible = endScreenVisibleTabs();
  if (std::find(visible.begin(), visible.end(), endScreen.tabs.activeTab) == visible.end()) {
    endScreen.tabs.activeTab = visible.front();
  }
}

void Scene::cycleEndScreenTab(std::int64_t step) {
  const std::span<const endScreenTab> visible = endScreenVisibleTabs();
  if (visible.empty()) return;
  const auto n = static_cast<std::int64_t>(visible.size());
  const auto at = std::find(visible.begin(), visible.end(), endScreen.tabs.activeTab);
  const std::int64_t pos = at == visible.end() ? 0 : at - visible.begin();
  endScreen.tabs.activeTab = visible[static_cast<std::size_t>(((pos + step) % n + n) % n)];
}

endScreenInput Scene::readEndScreenInput() const {
  endScreenInput in;
  if (actions != nullptr) {
    for (int a = 0; a < input::kActionCount; ++a) {
      const auto action = static_cast<input::GameAction>(a);
      in.pressed[static_cast<std::size_t>(a)] = actions->JustPressed(action);
      in.keyPressed[static_cast<std::size_t>(a)] = actions->KeyJustPressed(action);
      in.gpPressed[static_cast<std::size_t>(a)] = actions->GamepadJustPressed(action);
    }
  }
  in.tab = IsKeyJustPressed(engine::KeyTab);
  in.shift = engine::IsKeyPressed(engine::KeyShift) || engine::IsKeyPressed(engine::KeyShiftLeft) ||
             engine::IsKeyPressed(engine::KeyShiftRight);
  in.keyT = IsKeyJustPressed(engine::KeyT);
  in.keyR = IsKeyJustPressed(engine::KeyR);
  in.keyN = IsKeyJustPressed(engine::KeyN);
  in.keyC = IsKeyJustPressed(engine::KeyC);
  in.leftPressed = engine::inpututil::IsMouseButtonJustPressed(engine::MouseButtonLeft);
  in.wheelY = engine::Wheel().second;
  std::tie(in.cursorX, in.cursorY) = cursorPosRef();
  if (gamepad != nullptr && gamepad->Connected && gamepad->CursorActive) {
    in.virtualCursor = true;
    in.gamepadActionX = gamepad->ActionX;
    in.cursorX = gamepad->CursorX;
    in.cursorY = gamepad->CursorY;
  }
  return in;
}

void Scene::updateTabbedEndScreen(const endScreenInput& in) {
  auto& t = endScreen.tabs;
  if (!t.initialized) t.initialize();
  normalizeEndScreenTab();
  if (versusInputBlock) return;
  if (endScreenVictory() && gameMode == GameMode::Tutorial && saveManager != nullptr) {
    saveManager->SetTutorialCompleted(true);
  }
  if (seedCopiedTimer > 0) seedCopiedTimer -= kTick;
  if (!game::IsPhone() && gameMode == GameMode::Daily && dailySeed != 0 && in.keyC) {
    char digits[24];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, dailySeed);
    clipboard::Write(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    seedCopiedTimer = 2.0;
  }

  const std::span<const endScreenAction> list = endScreenAvailableActions();
  if (list.empty()) return;
  const auto n = static_cast<std::int64_t>(list.size());
  if (t.focusedAction >= n) t.focusedAction = n - 1;
  const endScreenSafeLayout layout = currentEndScreenLayout(n);

  const bool gamepadConfirm = in.virtualCursor && in.gpPressed[input::ActionConfirm];
  if ((in.leftPressed || gamepadConfirm) && activateEndScreenPointer(in.cursorX, in.cursorY, layout, list)) return;

  if (in.just(input::ActionTabPrev) || (in.tab && in.shift)) {
    cycleEndScreenTab(-1);
    t.footerFocused = false;
    return;
  }
  if ((in.just(input::ActionTabNext) && !in.shift) || in.keyT) {
    if (in.keyT) {
      if (!(gameMode == GameMode::Coop && guestSeat())) t.activeTab = endScreenTab::Towers;
    } else {
      cycleEndScreenTab(1);
    }
    t.footerFocused = false;
    return;
  }
  const bool pane = t.activeTab == endScreenTab::Towers || t.activeTab == endScreenTab::Breaches;
  if (in.just(input::ActionNavLeft)) {
    if (t.footerFocused) {
      t.focusedAction = (t.focusedAction + n - 1) % n;
    } else if (pane) {
      t.detailFocused = false;
    } else {
      cycleEndScreenTab(-1);
    }
    return;
  }
  if (in.just(input::ActionNavRight)) {
    if (t.footerFocused) {
      t.focusedAction = (t.focusedAction + 1) % n;
    } else if (pane) {
      t.detailFocused = true;
    } else {
      cycleEndScreenTab(1);
    }
    return;
  }
  if (in.just(input::ActionNavDown)) {
    if (!moveEndScreenSelection(layout, 1)) t.footerFocused = true;
    return;
  }
  if (in.just(input::ActionNavUp)) {
    if (t.footerFocused) {
      t.footerFocused = false;
      return;
    }
    if (moveEndScreenSelection(layout, -1)) return;
  }
  if (in.just(input::ActionConfirm)) {
    if (in.justByKey(input::ActionConfirm) || t.footerFocused || !pane) {
      performEndScreenAction(list[static_cast<std::size_t>(std::max<std::int64_t>(0, t.focusedAction))].ID);
    } else {
      t.detailFocused = true;
    }
    return;
  }
  auto performFirst = [&](auto match) {
    for (const endScreenAction& a : list) {
      if (match(a.ID)) return performEndScreenAction(a.ID), true;
    }
    return false;
  };
  if ((in.keyR || (in.virtualCursor && in.gamepadActionX)) &&
      performFirst([](endScreenActionID id) { return id == endScreenActionID::Retry; })) {
    return;
  }
  if (in.keyN && performFirst([](endScreenActionID id) { return id == endScreenActionID::Next; })) return;
  if (in.just(input::ActionCancel)) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      if (it->ID == endScreenActionID::Leave || it->ID == endScreenActionID::Abandon) {
        performEndScreenAction(it->ID);
        return;
      }
    }
  }
  updateEndScreenPointerScroll(layout, in.cursorX, in.cursorY, in.wheelY);
}

bool Scene::activateEndScreenPointer(double x, double y, const endScreenSafeLayout& layout,
                                     std::span<const endScreenAction> list) {
  auto& t = endScreen.tabs;
  const std::span<const endScreenTab> visible = endScreenVisibleTabs();
  const auto v = static_cast<std::int64_t>(visible.size());
  for (std::int64_t i = 0; i < v; ++i) {
    if (endScreenVisibleTabRect(layout.tabStrip, i, v).Contains(x, y)) {
      t.activeTab = visible[static_cast<std::size_t>(i)];
      t.footerFocused = false;
      return true;
    }
  }
  for (std::size_t i = 0; i < static_cast<std::size_t>(layout.actionCount) && i < list.size() && i < 3; ++i) {
    if (layout.actions[i].Contains(x, y)) {
      t.focusedAction = static_cast<std::int64_t>(i);
      t.footerFocused = true;
      performEndScreenAction(list[i].ID);
      return true;
    }
  }
  return handleEndScreenContentClick(layout, x, y);
}

}  // namespace lq::gameplay
