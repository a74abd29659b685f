// The HUD's shared material and palette: top-bar panels, control surfaces
// and the chassis behind grouped bars, all drawn through the toolkit's
// surface with the HUD's own face tint.
#pragma once

#include "internal/data/types.h"
#include "internal/ui/surface.h"

namespace engine {
class Image;
}

namespace lq::gameplay {

inline constexpr ui::Color kHUDWhite{255, 255, 255, 255};
inline constexpr ui::Color kHUDCyan{0, 255, 255, 255};
inline constexpr ui::Color kHUDGreen{0, 255, 100, 255};
inline constexpr ui::Color kHUDYellow{255, 255, 0, 255};
inline constexpr ui::Color kHUDOrange{255, 150, 0, 255};
inline constexpr ui::Color kHUDRed{255, 50, 50, 255};
inline constexpr ui::Color kHUDSoftRed{255, 100, 100, 255};
inline constexpr ui::Color kHUDAmber{255, 190, 60, 255};
inline constexpr ui::Color kHUDPaleAmber{255, 200, 100, 255};
inline constexpr ui::Color kHUDEmber{255, 90, 0, 255};
inline constexpr ui::Color kHUDPinkGlow{255, 100, 200, 255};
inline constexpr ui::Color kHUDShieldBlue{100, 150, 255, 255};
inline constexpr ui::Color kHUDShieldGlow{100, 200, 255, 255};
inline constexpr ui::Color kHUDGrey{100, 100, 100, 255};
inline constexpr ui::Color kHUDPurple{180, 80, 255, 255};
inline constexpr ui::Color kHUDMagenta{255, 80, 220, 255};

// A catalogue colour as the toolkit takes it.
inline ui::Color hudColor(data::RGBA c) { return {c.R, c.G, c.B, c.A}; }

// A surface record from the HUD's terms: elevation 0 sunk, 1 raised, 2 raised
// high; the accent style picks the accent edge; pinned surfaces never move.
ui::SurfaceStyle hudSurfaceStyle(ui::Color accent, ui::Color face, int elevation, int state, int accentStyle,
                                 double depth, double time, bool pinned);
ui::Color topHUDMaterialFace(ui::Color accent, int state, bool grouped, bool floating);
ui::SurfaceRect drawTopHUDMaterial(engine::Image* target, double x, double y, double w, double h, ui::Color accent,
                                   int state, bool pinned, bool grouped, bool floating, double time);
ui::SurfaceRect drawHUDControlSurface(engine::Image* target, double x, double y, double w, double h,
                                      ui::Color accent, int state, double time, bool grouped);
void drawHUDGroupedChassis(engine::Image* target, double x, double y, double w, double h, ui::Color accent,
                           int style, double time);

}  // namespace lq::gameplay
