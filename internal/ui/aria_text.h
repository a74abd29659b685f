// The companion's text viewport: a long text (briefing, transmission, bark,
// hint) fitted into a fixed rectangle, wrapped once per text, width, size and
// UI scale into the state's own line buffer, and shown scrolling (with a
// thin scrollbar) or paged (whole lines, with a "PAGE 2/5" label).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "internal/ui/text_accessibility.h"
#include "internal/ui/text_wrap.h"

namespace engine {
class Image;
}

namespace lq::ui {

enum ARIATextViewportMode : int { ARIATextScrollMode = 0, ARIATextPagedMode = 1 };

// One per text box, kept inside its owner (it holds 2,048 line slots); the
// zero value is ready.
struct ARIATextViewportState {
  double ScrollOffset = 0;
  int64_t Page = 0;

  std::string layoutText;
  int64_t layoutWidth = 0, layoutSize = 0, layoutScale = 0;
  std::array<std::string_view, 2048> layoutLines;
  wrappedTextLayout layout;
};

struct ARIATextStyle {
  Color TextColor;    // alpha 0: white
  Color AccentColor;  // alpha 0: cyan
  double Size = 0;    // 0 or less: 18
  bool ShowScrollbar = false;
  bool ShowPageIndicator = false;
};

struct ARIATextViewportMetrics {
  double ContentHeight = 0;
  double ViewportHeight = 0;
  double ScrollOffset = 0;
  double MaxScroll = 0;
  int64_t PageCount = 1;
  int64_t Page = 0;
  bool Overflowing = false;
};

ARIATextStyle normalizeARIATextStyle(ARIATextStyle style);
// Measures and clamps the state's offset and page (the state may be null).
ARIATextViewportMetrics MeasureARIATextViewport(std::string_view text, double w, double h,
                                                ARIATextViewportState* state, int mode, const ARIATextStyle& style);
bool ARIATextHasNextPage(std::string_view text, double w, double h, ARIATextViewportState* state,
                         const ARIATextStyle& style);
// Turns to the next page when there is one; false lets the input act.
bool AdvanceARIATextPage(std::string_view text, double w, double h, ARIATextViewportState* state,
                         const ARIATextStyle& style);
void ScrollARIATextViewport(std::string_view text, double w, double h, ARIATextViewportState* state, double delta,
                            const ARIATextStyle& style);
ARIATextViewportMetrics DrawARIATextViewport(engine::Image* target, std::string_view text, double x, double y,
                                             double w, double h, ARIATextViewportState* state, int mode,
                                             const ARIATextStyle& style);
// "PAGE 2/5", as a frame string.
std::string_view ariaPageIndicatorLabel(int64_t page, int64_t count);

}  // namespace lq::ui
