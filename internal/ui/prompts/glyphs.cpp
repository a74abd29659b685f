#include <array>

#include "internal/input/gamepad.h"
#include "internal/ui/prompts/prompts.h"

namespace lq::prompts {
namespace {

// Icon names per layout, and the key-cap texts used where an icon is missing.
struct glyphRow {
  std::string_view kb, xb, ps;
  std::string_view keyText, xbText, psText;
};

// Indexed by Action.
constexpr std::array<glyphRow, kActionCount> kGlyphs = {{
    {"kb_return", "xb_a", "ps_cross", "", "", ""},            // confirm
    {"kb_escape", "xb_b", "ps_circle", "", "", ""},           // cancel
    {"kb_escape", "xb_b", "ps_circle", "", "", ""},           // back
    {"kb_return", "xb_a", "ps_cross", "", "", ""},            // begin
    {"kb_return", "xb_a", "ps_cross", "", "", ""},            // continue
    {"", "xb_y", "ps_triangle", "I", "I", "I"},               // inventory
    {"kb_t", "xb_y", "ps_triangle", "", "", ""},              // reprise
    {"kb_r", "xb_x", "ps_square", "", "", ""},                // retry
    {"", "xb_y", "ps_triangle", "N", "N", "N"},               // next
    {"kb_escape", "xb_menu", "ps_options", "", "", ""},       // menu
    {"kb_space", "xb_a", "ps_cross", "", "", ""},             // space
    {"kb_tab", "xb_rb", "ps_r1", "", "", ""},                 // tab
    {"kb_q", "xb_lb", "ps_l1", "", "", ""},                   // ability 1
    {"kb_w", "xb_rb", "ps_r1", "", "", ""},                   // ability 2
    {"kb_e", "", "", "E", "LT", "L2"},                        // ability 3
    {"kb_r", "", "", "R", "RT", "R2"},                        // ability 4
    {"kb_arrow_up", "", "", "", "\u2191", "\u2191"},          // up
    {"kb_arrow_down", "", "", "", "\u2193", "\u2193"},        // down
    {"kb_arrow_left", "", "", "", "\u2190", "\u2190"},        // left
    {"kb_arrow_right", "", "", "", "\u2192", "\u2192"},       // right
    {"kb_space", "xb_a", "ps_cross", "", "", ""},             // space, second use
    {"", "xb_a", "ps_cross", "Y", "A", "CROSS"},              // yes
    {"", "xb_b", "ps_circle", "N", "B", "CIRCLE"},            // no
}};

const glyphRow* rowOf(Action action) {
  return action >= 0 && action < kActionCount ? &kGlyphs[static_cast<size_t>(action)] : nullptr;
}

}  // namespace

std::string_view iconNameFor(Action action, Source source, input::ControllerFamily family) {
  const glyphRow* row = rowOf(action);
  if (row == nullptr) return {};
  if (source == SourceGamepad) return family == input::FamilyPlayStation ? row->ps : row->xb;
  return row->kb;
}

std::string_view textFallback(Action action, Source source, input::ControllerFamily family) {
  const glyphRow* row = rowOf(action);
  if (row == nullptr) return {};
  if (source == SourceGamepad) return family == input::FamilyPlayStation ? row->psText : row->xbText;
  return row->keyText;
}

Source SourceFromGamepad(const input::Gamepad* gamepad) {
  return gamepad != nullptr && gamepad->Connected && gamepad->CursorActive ? SourceGamepad : SourceKeyboard;
}

SourceAndFamily SourceFamily(const input::Gamepad* gamepad) {
  return {SourceFromGamepad(gamepad), gamepad != nullptr ? gamepad->Family : input::FamilyNone};
}

}  // namespace lq::prompts
