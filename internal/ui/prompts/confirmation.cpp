// The YES and NO buttons of confirmation dialogs.
#include <algorithm>

#include "internal/ui/prompts/prompts.h"
#include "internal/ui/text_draw.h"

namespace lq::prompts {

Action ConfirmationAction(ConfirmationChoice choice) { return choice == ChoiceYes ? ActionYes : ActionNo; }

confirmationGlyph confirmationPromptAction(ConfirmationChoice choice, Source source, bool focused) {
  if (source != SourceGamepad) return {true, ConfirmationAction(choice)};
  // On a pad the glyph names the button that acts: confirm on the focused
  // choice, back on an unfocused NO; an unfocused YES needs none.
  if (focused) return {true, ActionConfirm};
  if (choice == ChoiceNo) return {true, ActionCancel};
  return {};
}

double confirmationGlyphSize(double h) { return std::clamp(h - 12, 14.0, 24.0); }

void DrawConfirmationButton(engine::Image* dst, ConfirmationChoice choice, Source source,
                            input::ControllerFamily family, double x, double y, double w, double h, engine::RGBA fill,
                            ui::SurfaceState state, engine::RGBA accent, engine::RGBA text, bool focused) {
  const ui::SurfaceStyle style{.Accent = accent,
                               .Fill = fill,
                               .Kind = ui::SurfaceRaised,
                               .State = state,
                               .Edge = ui::SurfaceEdgeLeft,
                               .Depth = 4.0};
  const ui::SurfaceRect content = ui::DrawSurface(dst, x, y, w, h, style);
  if (focused) ui::DrawFocusFrame(dst, content.X, content.Y, content.W, content.H, accent, 0);
  const std::string_view label = choice == ChoiceYes ? "YES" : "NO";
  const confirmationGlyph glyph = confirmationPromptAction(choice, source, focused);
  if (source == SourceTouch || !glyph.shown) {
    ui::DrawUITextInBox(dst, label, content.X, content.Y, content.W, content.H, text);
    return;
  }
  const double g = confirmationGlyphSize(h);
  const double width = InlineWidth(glyph.action, label, source, family, g);
  DrawInline(dst, glyph.action, label, source, family, content.X + (content.W - width) / 2,
             content.Y + (content.H - g) / 2, g, text);
}

}  // namespace lq::prompts
