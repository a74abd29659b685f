// Input prompts: the small glyph that tells the player which key or button
// does something, in the look of the device in use (a keyboard key, or a
// button of one of the two pad layouts), a lettered key cap where no icon
// exists, the word TAP on touch screens; inline prompts (glyph and label)
// and the yes/no buttons of confirmation dialogs. Reference pixels; (x, y) is
// the top-left corner of the glyph's size x size square.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/color.h"
#include "internal/input/prompts.h"
#include "internal/ui/surface.h"

namespace engine {
class Image;
}

namespace lq::input {
class Gamepad;
}

namespace lq::prompts {

// The glyph to show. A value outside the table shows nothing.
enum Action : int {
  ActionConfirm = 0,
  ActionCancel,
  ActionBack,
  ActionBegin,
  ActionContinue,
  ActionInventory,
  ActionReprise,
  ActionRetry,
  ActionNext,
  ActionMenu,
  ActionSpace,
  ActionTab,
  ActionAbility1,
  ActionAbility2,
  ActionAbility3,
  ActionAbility4,
  ActionUp,
  ActionDown,
  ActionLeft,
  ActionRight,
  ActionSpaceAlt,
  ActionYes,
  ActionNo,
};
inline constexpr int kActionCount = 23;

// Any value other than gamepad and touch reads as keyboard.
enum Source : int { SourceKeyboard = 0, SourceGamepad = 1, SourceTouch = 2 };

enum ConfirmationChoice : uint8_t { ChoiceNo = 0, ChoiceYes = 1 };

// Loads the embedded icons once; the first icon lookup does it otherwise.
void InitIcons();
// How many icons loaded.
int IconCount();

// Gamepad while a connected pad drives the cursor, else keyboard.
Source SourceFromGamepad(const input::Gamepad* gamepad);
struct SourceAndFamily {
  Source source = SourceKeyboard;
  input::ControllerFamily family = input::FamilyNone;
};
SourceAndFamily SourceFamily(const input::Gamepad* gamepad);

// The width drawn: size, or 0 when nothing was drawn.
double DrawPrompt(engine::Image* dst, Action action, Source source, input::ControllerFamily family, double x, double y,
                  double size);
double DrawPromptWithAlpha(engine::Image* dst, Action action, Source source, input::ControllerFamily family, double x,
                           double y, double size, double alpha);
// The glyph, a gap and the label at 0.6 x size centred on it; the width drawn.
double DrawInline(engine::Image* dst, Action action, std::string_view label, Source source,
                  input::ControllerFamily family, double x, double y, double size, engine::RGBA colour);
// The width DrawInline is expected to use, counting the glyph as size wide.
double InlineWidth(Action action, std::string_view label, Source source, input::ControllerFamily family, double size);

// The YES or NO button of a dialog, with the glyph of the device in use.
void DrawConfirmationButton(engine::Image* dst, ConfirmationChoice choice, Source source,
                            input::ControllerFamily family, double x, double y, double w, double h, engine::RGBA fill,
                            ui::SurfaceState state, engine::RGBA accent, engine::RGBA text, bool focused);
// ActionYes for YES, ActionNo for NO.
Action ConfirmationAction(ConfirmationChoice choice);

// ---- the rules behind the drawing, for the tests

// The icon's name ("kb_return", "ps_cross" ...); empty for none.
std::string_view iconNameFor(Action action, Source source, input::ControllerFamily family);
// The key cap's text where the icon is missing; empty for none.
std::string_view textFallback(Action action, Source source, input::ControllerFamily family);
// Which glyph a confirmation button shows, if any.
struct confirmationGlyph {
  bool shown = false;
  Action action = ActionConfirm;
};
confirmationGlyph confirmationPromptAction(ConfirmationChoice choice, Source source, bool focused);
// The glyph size of a confirmation button h high: h - 12, kept within 14 … 24.
double confirmationGlyphSize(double h);

}  // namespace lq::prompts
