// The harness's suites: which stages, which scripts.
#pragma once

#include <cstdint>
#include <cstdio>

#include "tests/sim/harness.h"

namespace lq::sim {

struct SuiteOptions {
  std::int64_t workers = 1;
  bool forcePooled = false;
};

// The pulse suite's stage, and its script: a missile first, then pulse
// towers on the free spots nearest the routes, upgraded as credits allow.
StageOptions PulseStage(const SuiteOptions& options);
Script PulseScript(const gameplay::Scene& s);

// The busy suite's stage, and its build: a mixed build of the standard
// towers on every free spot, then every tower to its top level.
StageOptions BusyStage(const SuiteOptions& options);
struct BusyBuild {
  std::size_t placed = 0, upgrades = 0;
};
BusyBuild BuildBusy(Harness& h);

// Campaign levels 1 to 7 with no action at all: each ends in defeat.
bool RunIdleSuite(std::FILE* out, const SuiteOptions& options);
// Level 2 on Normal: pulse towers on the nearest free spots, upgraded as the
// credits allow, until the stage is won.
bool RunPulseSuite(std::FILE* out, const SuiteOptions& options);
// Level 14 with a full build bought with the currency override, 10,000 ticks.
bool RunBusySuite(std::FILE* out, const SuiteOptions& options);

}  // namespace lq::sim
