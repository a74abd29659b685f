// The frame's shader draws by kind, for the performance report: each effect
// renderer adds one per draw of its shader; the gameplay frame zeroes the
// record at its start. Game thread only.
#pragma once

#include <cstdint>
#include <string>

namespace lq::shapes {

struct ShaderDrawCounters {
  int64_t boss3D = 0;
  int64_t hero3D = 0;
  int64_t bloom = 0;
  int64_t aura = 0;
  int64_t teslaBolt = 0;
  int64_t plasma = 0;
  int64_t blastOrb = 0;
  int64_t portal = 0;
  int64_t wireframe = 0;
  int64_t effects = 0;

  // "Shader draws: boss3D=0 hero3D=0 ... effects=0"
  std::string Line() const;
};

ShaderDrawCounters& DrawCounters();
void ResetDrawCounters();

}  // namespace lq::shapes
