// Pieces of the HUD that other screens share: the control-surface state of
// the sidebar and panels, the pulsing selection frame, the zone cards' rows,
// the footer's floating modules and its tower names with stars.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "internal/scenes/gameplay/hud_state.h"
#include "internal/ui/surface_rect.h"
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

void drawHUDFloatingModule(engine::Image* target, double x, double y, double w, double h, ui::Color accent,
                           double time);
double desktopFooterPausedBoxWidth(double w);

// The heat tier's colour: cyan, green, amber, red, then magenta.
ui::Color gameplayHeatColor(std::int64_t heat);
// Width of an entry's AIR and SHIELD tags, 0 without tags.
double wavePreviewTagWidth(const wavePreviewEntry& e);

// The boss bar's fill: red below a quarter, orange below half, yellow below
// three quarters, else green.
ui::Color bossHealthFillColor(double fraction);
// A sunk track of inner size w × h filled to the fraction; answers the
// surface rectangle (2 pixels larger on every side). Alpha fades it all.
ui::SurfaceRect drawBossHealthTrack(engine::Image* target, double x, double y, double w, double h, ui::Color fill,
                                    double fraction, double alpha);

}  // namespace lq::gameplay
