#include "internal/input/prompts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace lq::input {

namespace {

constexpr ButtonLabels kGeneric{"A", "B", "X", "Y", "LB", "RB", "LT", "RT", "Start", "Back"};
constexpr std::array<ButtonLabels, 5> kLabels{
    kGeneric,
    ButtonLabels{"A", "B", "X", "Y", "LB", "RB", "LT", "RT", "Menu", "View"},
    // The printed cross, circle, square and triangle in plain text.
    ButtonLabels{"X", "O", "[]", "/\\", "L1", "R1", "L2", "R2", "Options", "Share"},
    // Nintendo pads print B on the bottom button and A on the right one.
    ButtonLabels{"B", "A", "Y", "X", "L", "R", "ZL", "ZR", "+", "-"},
    kGeneric,
};

bool containsAny(std::string_view haystack, std::initializer_list<std::string_view> needles) {
  return std::any_of(needles.begin(), needles.end(),
                     [&](std::string_view n) { return haystack.find(n) != std::string_view::npos; });
}

}  // namespace

ControllerFamily DetectFamily(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (containsAny(lower, {"xbox", "xinput"})) return FamilyXbox;
  if (containsAny(lower, {"dualsense", "dualshock", "ps5", "ps4", "sony"})) return FamilyPlayStation;
  if (containsAny(lower, {"switch", "pro controller", "joy-con"})) return FamilyNintendo;
  return FamilyGeneric;
}

const ButtonLabels& Labels(ControllerFamily family) {
  return family >= 0 && family < static_cast<int>(kLabels.size()) ? kLabels[static_cast<size_t>(family)] : kGeneric;
}

std::string_view ButtonFamilyLabel(engine::StandardGamepadButton button, ControllerFamily family) {
  const ButtonLabels& l = Labels(family);
  switch (button) {
    case 0: return l.Confirm;
    case 1: return l.Cancel;
    case 2: return l.ActionX;
    case 3: return l.ActionY;
    case 4: return l.BumperL;
    case 5: return l.BumperR;
    case 6: return l.TriggerL;
    case 7: return l.TriggerR;
    case 8: return l.Back;
    case 9: return l.Start;
    case 10: return "L3";
    case 11: return "R3";
    case 12: return "D-Up";
    case 13: return "D-Down";
    case 14: return "D-Left";
    case 15: return "D-Right";
    default: return "?";
  }
}

}  // namespace lq::input
