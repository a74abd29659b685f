// The effects drawn between two points: the energy beam, the phase
// disruption beam and the frost barrier. Each draws the axis-aligned box
// that just covers its rotated strip; the shader works in the strip's own
// frame. Absent (null) until their Init succeeded. Points are world pixels.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/error.h"
#include "internal/render/shapes/rect_effect.h"
#include "internal/render/shapes/shapes.h"

namespace lq::shapes {

struct EnergyBeamStyle {
  double Beams = 1, Energy = 0, Roughness = 1, Frequency = 1, Speed = 1, Thickness = 0.1, OutlineThickness = 0.05,
         Progress = 1;
  Color BeamColor, OutlineColor;
};

// The box a strip is drawn in: top-left corner and size, target pixels.
struct StripBox {
  double x = 0, y = 0;
  int64_t w = 0, h = 0;
};

struct EnergyBeamShader {
  // Nothing when progress < 0.01 or the points are less than a pixel apart.
  void DrawEnergyBeam(engine::Image* dst, double x1, double y1, double x2, double y2, double time,
                      const EnergyBeamStyle& style);
  RectEffect<21> fx;
  StripBox lastBox;  // the latest box drawn, for the frame statistics and tests
};

struct PhaseDisruptShader {
  void DrawPhaseDisrupt(engine::Image* dst, double x1, double y1, double x2, double y2, Color c, double intensity,
                        double time);
  RectEffect<11> fx;
  StripBox lastBox;
};

struct FrostBarrierShader {
  // Nothing when alpha < 0.01 or the points are less than a pixel apart.
  void DrawFrostBarrier(engine::Image* dst, double x1, double y1, double x2, double y2, double time, Color core,
                        Color glow, double alpha, double pulse);
  RectEffect<15> fx;
  StripBox lastBox;
};

base::Status InitEnergyBeamShader();
base::Status InitPhaseDisruptShader();
base::Status InitFrostBarrierShader();
EnergyBeamShader* EnergyBeam();
PhaseDisruptShader* PhaseDisrupt();
FrostBarrierShader* FrostBarrier();
void ClearBeam(std::string_view tableName);

}  // namespace lq::shapes
