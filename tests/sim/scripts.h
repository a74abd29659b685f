// The harness's suites: which stages, which scripts.
#pragma once

#include <cstdint>
#include <cstdio>

namespace lq::sim {

struct SuiteOptions {
  std::int64_t workers = 1;
  bool forcePooled = false;
};

// Campaign levels 1 to 7 with no action at all: each ends in defeat.
bool RunIdleSuite(std::FILE* out, const SuiteOptions& options);
// Level 2 on Normal: pulse towers on the nearest free spots, upgraded as the
// credits allow, until the stage is won.
bool RunPulseSuite(std::FILE* out, const SuiteOptions& options);
// Level 14 with a full build bought with the currency override, 10,000 ticks.
bool RunBusySuite(std::FILE* out, const SuiteOptions& options);

}  // namespace lq::sim
