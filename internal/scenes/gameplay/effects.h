// The encounter's short-lived pooled display objects: floating damage numbers
// and labels, and impact flashes. Each comes from a shared free list
// (pools.h) and goes back in its zero state.
#pragma once

#include <cstdint>
#include <string_view>

#include "internal/data/types.h"
#include "internal/geom/geom.h"

namespace lq::gameplay {

// A floating number or short text rising from a hit or a cleared wave.
struct DamageNumber {
  geom::Vec2 Pos;
  geom::Vec2 Vel;
  double Value = 0;
  std::string_view Text;  // a prepared label; its bytes outlive the record
  bool IsText = false;
  double Timer = 0;
  double MaxTime = 0;
  data::RGBA Color;
  double TextWidth = 0;
  double ScaleAnim = 0;
};

// A brief ring or flash where a shot landed.
struct ImpactEffect {
  geom::Vec2 Pos;
  double Radius = 0;
  data::RGBA Color;
  std::int64_t Type = 0;
  double Timer = 0;
  double Duration = 0;
};

}  // namespace lq::gameplay
