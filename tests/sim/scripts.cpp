#include "tests/sim/scripts.h"

#include <fmt/format.h>

#include "tests/sim/harness.h"

namespace lq::sim {

bool RunIdleSuite(std::FILE* out, const SuiteOptions& options) {
  bool ok = true;
  for (std::int64_t level = 1; level <= 7; ++level) {
    Harness h(out, {.level = level, .seed = 0x5eed + level, .workers = options.workers,
                    .forcePooled = options.forcePooled});
    ok = h.Run({}) && h.scene().state == gameplay::GameState::Defeat && ok;
  }
  return ok;
}

}  // namespace lq::sim
