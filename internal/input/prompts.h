// Controller families and what each prints on its buttons: the bottom face
// button is "A" on one pad, a cross on another and "B" on a third. Prompts
// and the controls editor label buttons through the family of the pad in use.
#pragma once

#include <string_view>

#include "engine/gamepad.h"

namespace lq::input {

enum ControllerFamily : int {
  FamilyNone = 0,  // no controller identified yet
  FamilyXbox = 1,
  FamilyPlayStation = 2,
  FamilyNintendo = 3,
  FamilyGeneric = 4,
};

// A family's labels for the face, shoulder and centre buttons.
struct ButtonLabels {
  std::string_view Confirm, Cancel, ActionX, ActionY, BumperL, BumperR, TriggerL, TriggerR, Start, Back;
};

// From the controller's name, first match wins: Xbox, then PlayStation, then
// Nintendo; anything else (an empty name too) is generic.
ControllerFamily DetectFamily(std::string_view name);
// Families without labels of their own read the generic set.
const ButtonLabels& Labels(ControllerFamily family);
// Any standard button; "?" for the centre button and unknown numbers.
std::string_view ButtonFamilyLabel(engine::StandardGamepadButton button, ControllerFamily family);

}  // namespace lq::input
