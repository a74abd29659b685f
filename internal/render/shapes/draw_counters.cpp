#include "internal/render/shapes/draw_counters.h"

#include <fmt/format.h>

namespace lq::shapes {

std::string ShaderDrawCounters::Line() const {
  return fmt::format("Shader draws: boss3D={} hero3D={} bloom={} aura={} teslaBolt={} plasma={} blastOrb={} portal={} "
                     "wireframe={} effects={}",
                     boss3D, hero3D, bloom, aura, teslaBolt, plasma, blastOrb, portal, wireframe, effects);
}

ShaderDrawCounters& DrawCounters() {
  static ShaderDrawCounters counters;
  return counters;
}

void ResetDrawCounters() { DrawCounters() = {}; }

}  // namespace lq::shapes
