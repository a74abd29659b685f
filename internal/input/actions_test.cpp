#include "internal/input/actions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/testing/file_bytes.h"
#include "internal/input/bindings.h"
#include "internal/input/tick_test_util.h"
#include "internal/save/manager_test_util.h"

namespace lq::input {
namespace {

using namespace engine;

using testing::fakeTick;

std::vector<std::string_view> justPressed(const Actions& a) {
  std::vector<std::string_view> out;
  for (int i = 0; i < kActionCount; ++i) {
    if (a.JustPressed(static_cast<GameAction>(i))) out.push_back(ActionDefs()[static_cast<size_t>(i)].Name);
  }
  return out;
}

std::vector<std::string_view> held(const Actions& a) {
  std::vector<std::string_view> out;
  for (int i = 0; i < kActionCount; ++i) {
    if (a.Held(static_cast<GameAction>(i))) out.push_back(ActionDefs()[static_cast<size_t>(i)].Name);
  }
  return out;
}

using names = std::vector<std::string_view>;

TEST(ActionsTest, KeysReportEveryActionBoundToThem) {
  Actions a(nullptr);
  fakeTick t;
  t.keysJust = t.keysDown = {KeySpace};
  a.updateFrom(t, false);
  EXPECT_EQ(justPressed(a), (names{"start_wave", "confirm"}));
  t.keysJust = {};
  a.updateFrom(t, false);
  EXPECT_EQ(justPressed(a), names{});
  EXPECT_EQ(held(a), (names{"start_wave", "confirm"}));
  t.keysJust = t.keysDown = {KeyS};
  a.updateFrom(t, false);
  EXPECT_EQ(justPressed(a), (names{"sell", "nav_down"}));
  EXPECT_FALSE(a.JustPressed(static_cast<GameAction>(37)));
  EXPECT_FALSE(a.JustPressed(static_cast<GameAction>(-1)));
  EXPECT_FALSE(a.Held(static_cast<GameAction>(37)));
}

TEST(ActionsTest, ChordsHideTheirButtonsFromPlainBindings) {
  constexpr int64_t A = 0, B = 1, X = 2, LB = 4, RB = 5;
  struct Case {
    const char* what;
    std::vector<std::set<int64_t>> ticks;  // buttons down in each tick
    names pressed, held;                   // of the last tick
  };
  for (const Case& c : std::vector<Case>{
           {"B alone", {{B}}, {"cancel"}, {"cancel"}},
           {"LB then B", {{LB}, {LB, B}}, {"undo_tower"}, {"undo_tower"}},
           {"LB alone, first tick", {{LB}}, {"prev_tower", "tab_prev"}, {"prev_tower", "tab_prev"}},
           {"LB held", {{LB}, {LB}}, {}, {"prev_tower", "tab_prev"}},
           {"LB held with B held", {{LB}, {LB, B}, {LB, B}}, {}, {"undo_tower"}},
           {"RB then X", {{RB}, {RB, X}}, {"versus_rush"}, {"versus_rush"}},
           {"RB alone", {{RB}}, {"next_tower", "tab_next"}, {"next_tower", "tab_next"}},
           {"A", {{A}}, {"confirm"}, {"confirm"}},
       }) {
    Actions a(nullptr);
    fakeTick t;
    for (const auto& down : c.ticks) {
      t.next(down);
      a.updateFrom(t, true);
    }
    EXPECT_EQ(justPressed(a), c.pressed) << c.what;
    EXPECT_EQ(held(a), c.held) << c.what;
  }
}

TEST(ActionsTest, APadNotInChargeContributesNothing) {
  Actions a(nullptr);
  fakeTick t;
  t.next({0, 1, 4});
  a.updateFrom(t, false);
  EXPECT_EQ(justPressed(a), names{});
  EXPECT_EQ(held(a), names{});
}

TEST(ActionsTest, LabelsFollowTheBindingsAndTheFamily) {
  Actions a(nullptr);
  struct Case {
    GameAction action;
    ControllerFamily family;
    std::string keys, button;
  };
  for (const Case& c : std::vector<Case>{{ActionConfirm, FamilyGeneric, "Enter/Space", "A"},
                                         {ActionNavUp, FamilyGeneric, "Up/W", "D-Up"},
                                         {ActionUndoTower, FamilyGeneric, "Z", "LB + B"},
                                         {ActionUndoTower, FamilyPlayStation, "Z", "L1 + O"},
                                         {ActionSelectSame, FamilyNintendo, "", "L + Y"},
                                         {ActionNextTower, FamilyXbox, "", "RB"},
                                         {ActionSpeedUp, FamilyGeneric, "=", "RT"},
                                         {static_cast<GameAction>(37), FamilyGeneric, "", ""}}) {
    EXPECT_EQ(a.ActionKeyLabel(c.action), c.keys) << c.action;
    EXPECT_EQ(a.ActionButtonLabel(c.action, c.family), c.button) << c.action;
  }
}

TEST(ActionsTest, FamiliesAndButtonLabels) {
  for (auto [name, family] : std::vector<std::pair<std::string, ControllerFamily>>{
           {"Xbox Wireless Controller", FamilyXbox},
           {"DualSense Wireless Controller", FamilyPlayStation},
           {"Wireless Controller (Sony)", FamilyPlayStation},
           {"Pro Controller", FamilyNintendo},
           {"USB Gamepad", FamilyGeneric},
           {"", FamilyGeneric},
           {"Sony XBOX pad", FamilyXbox}}) {
    EXPECT_EQ(DetectFamily(name), family) << name;
  }
  const auto label = [](int64_t b, ControllerFamily f) {
    return std::string(ButtonFamilyLabel(static_cast<Button>(b), f));
  };
  EXPECT_EQ(label(9, FamilyXbox), "Menu");
  EXPECT_EQ(label(9, FamilyPlayStation), "Options");
  EXPECT_EQ(label(9, FamilyNintendo), "+");
  EXPECT_EQ(label(9, FamilyGeneric), "Start");
  EXPECT_EQ(label(0, FamilyXbox), "A");
  EXPECT_EQ(label(0, FamilyPlayStation), "X");
  EXPECT_EQ(label(0, FamilyNintendo), "B");
  EXPECT_EQ(label(12, FamilyNintendo), "D-Up");
  EXPECT_EQ(label(16, FamilyXbox), "?");
  EXPECT_EQ(label(4, FamilyNone), "LB");
  EXPECT_EQ(label(4, static_cast<ControllerFamily>(7)), "LB");
}

TEST(BindingsTest, SavedEntriesResolveStrictlyAndMissingOnesTakeTheDefaults) {
  bindings::BindingData saved{
      {"pause", bindings::BindingEntry{.Keys = std::vector<std::string>{"K"}}},
      {"sell", bindings::BindingEntry{.Keys = std::vector<std::string>{"NoSuchKey", "s", "J"}, .Button = "a"}},
      {"cancel", std::nullopt},
      {"not_an_action", bindings::BindingEntry{.Button = "A"}},
  };
  Actions a(nullptr);
  a.LoadBindings(saved);
  const ResolvedBinding& pause = a.GetResolvedBinding(ActionPause);
  EXPECT_EQ(pause.Keys, std::vector<Key>{KeyK});
  EXPECT_FALSE(pause.ButtonValid);
  const ResolvedBinding& sell = a.GetResolvedBinding(ActionSell);
  EXPECT_EQ(sell.Keys, std::vector<Key>{KeyJ}) << "unknown and wrongly cased names are dropped";
  EXPECT_FALSE(sell.ButtonValid) << "\"a\" is no button";
  const ResolvedBinding& cancel = a.GetResolvedBinding(ActionCancel);
  EXPECT_EQ(cancel.Keys, std::vector<Key>{KeyEscape}) << "a null entry counts as missing";
  EXPECT_TRUE(cancel.ButtonValid);
  EXPECT_EQ(a.GetResolvedBinding(ActionUndoTower).Modifier, StandardGamepadButtonFrontTopLeft);
  EXPECT_EQ(a.GetBindingData().size(), 38u) << "37 actions and the unknown name, kept";

  Actions d(nullptr);
  d.LoadBindings(std::nullopt);
  EXPECT_EQ(d.GetBindingData(), DefaultBindings());
  EXPECT_TRUE(d.GetResolvedBinding(static_cast<GameAction>(40)).Keys.empty());
}

TEST(BindingsTest, RebindingMakesAPlainBinding) {
  Actions a(nullptr);
  const Key z[] = {KeyZ};
  a.SetBinding(ActionUndoTower, z, StandardGamepadButtonRightRight, true);
  fakeTick t;
  t.next({1});
  a.updateFrom(t, true);
  EXPECT_EQ(justPressed(a), (names{"undo_tower", "cancel"}));
  a.SetBinding(ActionUndoTower, {}, StandardGamepadButtonRightRight, false);
  EXPECT_TRUE(a.GetResolvedBinding(ActionUndoTower).Keys.empty());
  EXPECT_FALSE(a.GetResolvedBinding(ActionUndoTower).ButtonValid);
  a.SetBinding(static_cast<GameAction>(37), z, StandardGamepadButtonRightRight, true);
  EXPECT_EQ(a.GetBindingData().size(), 37u);
}

TEST(BindingsTest, KeyNamesAreExactAndButtonSixteenHasNone) {
  EXPECT_EQ(stringToKey("A"), KeyA);
  EXPECT_EQ(stringToKey("a"), std::nullopt);
  EXPECT_EQ(stringToKey("Meta"), KeyMeta);
  EXPECT_EQ(stringToKey("ArrowUp"), KeyArrowUp);
  EXPECT_EQ(stringToButton("DRight"), StandardGamepadButtonLeftRight);
  EXPECT_EQ(buttonToString(StandardGamepadButtonCenterCenter), "");
  EXPECT_EQ(stringToButton(""), std::nullopt);
  EXPECT_EQ(KeyDisplayName(KeyBackspace), "Bksp");
  EXPECT_EQ(KeyDisplayName(KeyPeriod), "Period");
}

TEST(BindingsTest, SavedBytesListEveryActionInNameOrder) {
  save::testing::TempFolder dir;
  auto m = save::testing::ManagerIn(dir);
  m->CreateProfile(0);
  Actions a(nullptr);
  const Key k[] = {KeyK};
  a.SetBinding(ActionPause, k, StandardGamepadButtonRightBottom, false);
  m->SetInputBindings(a.GetBindingData());
  m->FlushNow();
  const std::string text = base::testing::ReadFileBytes(m->ProfilePath(0));
  const size_t at = text.find("\"input_bindings\": {");
  ASSERT_NE(at, std::string::npos);
  // The file's own layout: two-space indents, members one per line.
  EXPECT_NE(text.find("    \"pause\": {\n      \"keys\": [\n        \"K\"\n      ]\n    },", at), std::string::npos);
  EXPECT_NE(text.find("    \"undo_tower\": {\n      \"keys\": [\n        \"Z\"\n      ],\n      \"button\": \"B\",\n"
                      "      \"modifier\": \"LB\"\n    }",
                      at),
            std::string::npos);
  EXPECT_NE(text.find("    \"next_tower\": {\n      \"button\": \"RB\"\n    },", at), std::string::npos);
  // Members in name order.
  size_t members = 0;
  std::string prev;
  for (size_t p = text.find("\n    \"", at); p != std::string::npos && p < text.find("\n  }", at);
       p = text.find("\n    \"", p + 1)) {
    const size_t q = text.find('"', p + 6);
    const std::string name = text.substr(p + 6, q - p - 6);
    EXPECT_LT(prev, name);
    prev = name;
    ++members;
  }
  EXPECT_EQ(members, 37u);
  m->Close();

  auto again = save::testing::ManagerIn(dir);
  ASSERT_TRUE(again->LoadProfile(0));
  Actions b(nullptr);
  b.LoadBindings(again->GetInputBindings());
  EXPECT_EQ(b.GetResolvedBinding(ActionPause).Keys, std::vector<Key>{KeyK});
  EXPECT_FALSE(b.GetResolvedBinding(ActionPause).ButtonValid);
  again->Close();
}

}  // namespace
}  // namespace lq::input
