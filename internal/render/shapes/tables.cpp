#include "internal/render/shapes/tables.h"

#include <cstdlib>
#include <mutex>

#include "engine/internal/graphicsmem/trim.h"
#include "internal/render/shapes/capacity.h"


namespace lq::shapes {
namespace {

Tables makeTables() {
  Tables t;
  for (uint32_t q = 0; q < 256; ++q) {
    const uint32_t b = 4 * q;
    const uint32_t quad[6] = {b, b + 1, b + 2, b + 1, b + 3, b + 2};
    for (int k = 0; k < 6; ++k) t.quadIndices[6 * q + k] = quad[k];
  }
  // Read once: the switch is fixed for the run.
  const char* diag = std::getenv("LANTERNQUILL_WAVEFORM_DIAGNOSTICS");
  t.waveformDiagnostics = diag != nullptr && diag[0] != '\0';
  return t;
}

}  // namespace

Tables& tables() {
  static Tables t = makeTables();
  return t;
}

std::optional<UpgradeRingStyle> UpgradeRingFor(int64_t level) {
  switch (level) {
    case 1: return UpgradeRingStyle{1.0f, 0.3f};
    case 2: return UpgradeRingStyle{2.0f, 0.4f};
    case 3: return UpgradeRingStyle{3.0f, 0.5f};
    default: return std::nullopt;
  }
}

void Start() {
  static std::once_flag once;
  std::call_once(once, [] {
    tables();
    engine::graphicsmem::RegisterTrimHook(trimEncounterRenderMemory);
  });
}

}  // namespace lq::shapes
