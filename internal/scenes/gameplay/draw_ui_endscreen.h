// Drawing helpers of the post-run report that its pages share: faded
// colours, the action colours, text fitting and the label-over-value stack.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/image.h"
#include "internal/scenes/gameplay/endscreen.h"
#include "internal/scenes/gameplay/game_mode.h"
#include "internal/ui/colors.h"

namespace lq::gameplay {

// base × fade, truncated to a byte.
std::uint8_t fadeAlpha(double base, double fade);
ui::Color fadeColor(ui::Color c, double base, double fade);
// Face and edge of a footer button by its accent.
std::pair<ui::Color, ui::Color> endScreenActionColors(endScreenActionAccent accent, double fade);
// The largest size in 0.5 steps at which the vector-font text fits both
// limits: from preferred down to minimum, then further down to 4.
double fitEndScreenTronSize(std::string_view text, double maxW, double maxH, double preferred, double minimum);

// A UI-font label above a vector-font value, centred in a box.
struct endScreenMetricStack {
  double labelSize = 0, valueSize = 0, labelX = 0, labelY = 0, valueX = 0, valueY = 0, labelW = 0, labelH = 0,
         valueW = 0, valueH = 0;
};
endScreenMetricStack computeEndScreenMetricStack(const endScreenRect& box, std::string_view label,
                                                 std::string_view value, double padX, double padY, double gap,
                                                 double labelPreferred, double labelMinimum, double valuePreferred,
                                                 double valueMinimum);
// The header's lead: the title's size and width, and the star row's centre
// and edges (0 without stars).
struct endScreenHeaderLead {
  double titleSize = 0, titleW = 0;
  // The middle star's centre, on the title's middle line; the outer stars
  // stand 40 to either side.
  double starsX = 0, starsY = 0, starsLeft = 0, starsRight = 0;
};
endScreenHeaderLead computeEndScreenHeaderLeadGeometry(std::string_view title, bool compact, bool showStars,
                                                       const endScreenRect& headerContent, double chipLeft);
// The SCORE, WAVES and TIME chips, right-aligned in the header.
std::array<endScreenRect, 3> endScreenHeaderChipRects(const endScreenRect& headerContent, bool compact);

// The mode's name in the report ("CAMPAIGN", "DAILY TRIAL", ...).
std::string_view endScreenModeLabel(GameMode mode, bool mazeEndless);

// How far inside a rectangle an outline of this width stays whole: half the
// drawn line (at least one pixel) and one pixel, in reference units.
double endScreenOutlineInset(double lineWidth);

// A view of the target cut to r, drawn in the target's coordinates; the
// target itself when r is empty.
engine::Image* endScreenClipImage(engine::Image* target, const endScreenRect& r);

}  // namespace lq::gameplay
