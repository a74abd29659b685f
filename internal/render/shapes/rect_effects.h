// The effects drawn one at a time as one shaded rectangle each: the gravity
// shot's accretion disk, the status chaos pulse, the companion's Da Capo
// vortex and Fermata pulse, the charging tower's plasma funnel, the enemy
// portal and the hair shading (compiled and warmed up; nothing draws it).
// Each is absent (null) until its Init succeeded. Positions are world pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "base/error.h"
#include "internal/render/shapes/rect_effect.h"
#include "internal/render/shapes/shapes.h"

namespace lq::shapes {

struct AccretionDiskShader {
  // Square of side trunc(3R + 4·scale); nothing below 4.
  void DrawAccretionDisk(engine::Image* dst, double x, double y, double radius, double time, double intensity);
  RectEffect<5> fx;
};

struct ChaosPulseShader {
  // Square of side trunc(2M + 24·scale); nothing for progress outside 0.01 to 1.
  void DrawChaosPulse(engine::Image* dst, double x, double y, double progress, double maxRadius, int64_t effectType,
                      Color c, double time);
  RectEffect<9> fx;
};

struct DaCapoShader {
  // Square of side trunc(2R + 8·scale).
  void DrawDaCapo(engine::Image* dst, double x, double y, double radius, double alpha, Color c, int64_t variant,
                  double time);
  RectEffect<9> fx;
};

struct FermataShader {
  // The whole destination.
  void DrawFermata(engine::Image* dst, Color c, double progress, double intensity, double time);
  RectEffect<8> fx;
};

struct PlasmaChargeShader {
  // Square of side trunc(128·scale) on the tower; nothing below 0.01 charge.
  void DrawPlasmaCharge(engine::Image* dst, double x, double y, double towerSize, double rotation,
                        double chargeProgress, Color c, double time);
  RectEffect<9> fx;
};

struct PortalShaderManager {
  // Square of side trunc(2.4·Size), Size = 36 × scale.
  void DrawPortal(engine::Image* dst, double x, double y, double time, Color c, double lifetimePct,
                  double spawnFlash);
  RectEffect<9> fx;
};

struct HairShader {
  RectEffect<22> fx;
};

base::Status InitAccretionDiskShader();
base::Status InitChaosPulseShader();
base::Status InitDaCapoShader();
base::Status InitFermataShader();
base::Status InitPlasmaChargeShader();
// A word-count mismatch logs a warning and leaves the portal absent.
base::Status InitPortalShader();
base::Status InitHairShader();

AccretionDiskShader* AccretionDisk();
ChaosPulseShader* ChaosPulse();
DaCapoShader* DaCapo();
FermataShader* Fermata();
PlasmaChargeShader* PlasmaCharge();
PortalShaderManager* Portal();
HairShader* Hair();
// Test hook: the effect of that initialisation-table name becomes absent.
void ClearRectEffect(std::string_view tableName);

}  // namespace lq::shapes
