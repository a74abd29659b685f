#include <array>

#include "internal/input/actions.h"

namespace lq::input {

namespace {

using namespace engine;

constexpr Button kA = StandardGamepadButtonRightBottom, kB = StandardGamepadButtonRightRight,
                 kX = StandardGamepadButtonRightLeft, kY = StandardGamepadButtonRightTop,
                 kLB = StandardGamepadButtonFrontTopLeft, kRB = StandardGamepadButtonFrontTopRight,
                 kLT = StandardGamepadButtonFrontBottomLeft, kRT = StandardGamepadButtonFrontBottomRight,
                 kBack = StandardGamepadButtonCenterLeft, kStart = StandardGamepadButtonCenterRight,
                 kL3 = StandardGamepadButtonLeftStick, kR3 = StandardGamepadButtonRightStick,
                 kUp = StandardGamepadButtonLeftTop, kDown = StandardGamepadButtonLeftBottom,
                 kLeft = StandardGamepadButtonLeftLeft, kRight = StandardGamepadButtonLeftRight;

ActionDef plain(std::string_view name, std::string_view display, ActionCategory c, std::vector<Key> keys,
                Button button) {
  return {name, display, c, std::move(keys), button, true, kA, false};
}

ActionDef chord(std::string_view name, std::string_view display, std::vector<Key> keys, Button button,
                Button modifier) {
  return {name, display, CategoryGameplay, std::move(keys), button, true, modifier, true};
}

constexpr ActionCategory G = CategoryGameplay, N = CategoryNavigation;

}  // namespace

const std::array<ActionDef, kActionCount>& ActionDefs() {
  static const std::array<ActionDef, kActionCount> table{
      plain("pause", "Pause", G, {KeyP}, kStart),
      plain("start_wave", "Start Wave", G, {KeySpace}, kBack),
      plain("speed_up", "Speed Up", G, {KeyEqual}, kRT),
      plain("speed_down", "Speed Down", G, {KeyMinus}, kLT),
      plain("upgrade", "Upgrade", G, {KeyU}, kX),
      plain("sell", "Sell", G, {KeyS}, kY),
      plain("ultimate", "Ultimate", G, {KeyX}, kR3),
      chord("undo_tower", "Undo Tower", {KeyZ}, kB, kLB),
      plain("cycle_mode", "Cycle Mode", G, {KeyM}, kL3),
      plain("next_tower", "Next Tower", G, {}, kRB),
      plain("prev_tower", "Prev Tower", G, {}, kLB),
      chord("select_same", "Select Same Type", {}, kX, kLB),
      plain("aria_1", "ZAVO 1 (Q)", G, {KeyQ}, kUp),
      plain("aria_2", "ZAVO 2 (W)", G, {KeyW}, kRight),
      plain("aria_3", "ZAVO 3 (E)", G, {KeyE}, kDown),
      plain("aria_4", "ZAVO 4 (R)", G, {KeyR}, kLeft),
      chord("reprise", "Reprise", {KeyT}, kA, kLB),
      chord("target_mode", "Target Mode", {KeyY}, kY, kLB),
      plain("confirm", "Confirm", N, {KeyEnter, KeySpace}, kA),
      plain("cancel", "Cancel / Back", N, {KeyEscape}, kB),
      plain("nav_up", "Nav Up", N, {KeyArrowUp, KeyW}, kUp),
      plain("nav_down", "Nav Down", N, {KeyArrowDown, KeyS}, kDown),
      plain("nav_left", "Nav Left", N, {KeyArrowLeft, KeyA}, kLeft),
      plain("nav_right", "Nav Right", N, {KeyArrowRight, KeyD}, kRight),
      plain("tab_next", "Tab Next (Group)", N, {KeyTab}, kRB),
      plain("tab_prev", "Tab Prev (Group)", N, {}, kLB),
      plain("subtab_next", "Sub-Tab Next", N, {KeyPeriod}, kRT),
      plain("subtab_prev", "Sub-Tab Prev", N, {KeyComma}, kLT),
      chord("opponent_peek", "Peek at Opponent", {KeyV}, kR3, kLB),
      chord("toggle_split_view", "Toggle Split View", {KeyB}, kStart, kLB),
      chord("coop_ping", "DUDU Ping", {KeyG}, kL3, kLB),
      chord("coop_transfer", "DUDU Transfer / Accept", {KeyF}, kLeft, kLB),
      chord("coop_unison", "DUDU Unison / Accept", {KeyC}, kRight, kLB),
      chord("versus_rush", "VS Rush", {KeyG}, kX, kRB),
      chord("versus_fermata", "VS Fermata", {KeyF}, kY, kRB),
      chord("toggle_opponent_pip", "Show / Hide Opponent PiP", {KeyH}, kBack, kLB),
      chord("coop_routes", "DUDU Routes / Forecast", {KeyO}, kDown, kLB),
  };
  return table;
}

const ActionDef& GetActionDef(GameAction action) {
  static const ActionDef empty;
  return action >= 0 && action < kActionCount ? ActionDefs()[static_cast<size_t>(action)] : empty;
}

std::vector<GameAction> ActionsForCategory(ActionCategory category) {
  std::vector<GameAction> out;
  for (int i = 0; i < kActionCount; ++i) {
    if (ActionDefs()[static_cast<size_t>(i)].Category == category) out.push_back(static_cast<GameAction>(i));
  }
  return out;
}

}  // namespace lq::input
