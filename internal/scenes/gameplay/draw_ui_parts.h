// Pieces of the HUD that other screens share: the control-surface state of
// the sidebar and panels, the pulsing selection frame, the zone cards' rows,
// the footer's floating modules and its tower names with stars.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "internal/scenes/gameplay/hud_state.h"
#include "internal/ui/text_accessibility.h"

namespace engine {
class Image;
}

namespace lq::gameplay {

// 5 disabled, 3 pressed, 4 selected, 1 hovered, 0 normal: the first that applies.
int towerControlSurfaceState(bool enabled, bool selected, bool hovered);
towerSelectionOutline resolveTowerSelectionOutline(bool selected, bool steady, double x, double y, double w, double h,
                                                   double pad, double time);
// The alpha argument is unused: the frame's alpha comes from its pulse.
void drawTowerSelectionOutline(engine::Image* target, double x, double y, double w, double h, std::uint8_t r,
                               std::uint8_t g, std::uint8_t b, std::uint8_t alpha, double pad, double time,
                               bool selected);

double hudDetailTooltipWidth(std::span<const hudTooltipRow> rows);
void drawHUDTooltipRow(engine::Image* target, std::string_view label, std::string_view value, double x, double y,
                       double w, ui::Color valueColor);
double clampHUDTooltipX(double x, double W);

// The name followed by one to four stars for levels 0 to 3 and above.
std::string_view getTowerNameWithStars(std::string_view name, std::int64_t level);
void drawHUDFloatingModule(engine::Image* target, double x, double y, double w, double h, ui::Color accent,
                           double time);
double desktopFooterPausedBoxWidth(double w);

}  // namespace lq::gameplay
