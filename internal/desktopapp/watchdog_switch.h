// The start-up switch of the freeze watchdog: on unless the environment
// turns it off, with a timeout the environment may set.
#pragma once

#include <chrono>

#include "internal/desktopapp/crash_log.h"

namespace lq::desktopapp {

class FreezeWatchdogTarget {
 public:
  virtual ~FreezeWatchdogTarget() = default;
  virtual void EnableFreezeWatchdog(std::chrono::nanoseconds timeout) = 0;
};

// True when the watchdog was enabled.
bool StartFreezeWatchdogIfEnabled(FreezeWatchdogTarget& target, const EnvLookup& getenv);

}  // namespace lq::desktopapp
