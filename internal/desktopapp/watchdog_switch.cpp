#include "internal/desktopapp/watchdog_switch.h"

#include <charconv>
#include <string>

#include "base/duration.h"
#include "base/log.h"
#include "base/quote.h"

namespace lq::desktopapp {
namespace {

constexpr std::chrono::milliseconds kDefaultTimeout{5000};

bool switchedOff(const std::string& v) {
  return v == "0" || v == "off" || v == "OFF" || v == "false" || v == "FALSE";
}

std::chrono::nanoseconds timeoutFrom(const std::string& raw) {
  if (raw.empty()) return kDefaultTimeout;
  // A decimal integer with an optional sign, as the whole value.
  std::string_view digits = raw;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  int64_t ms = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), ms);
  if (ec == std::errc() && end == digits.data() + digits.size() && !digits.empty() && ms > 0 &&
      ms <= INT64_MAX / 1'000'000) {
    return std::chrono::milliseconds(ms);
  }
  LQ_LOG("[WATCHDOG] invalid LANTERNQUILL_FREEZE_WATCHDOG_TIMEOUT_MS={}, using {}", base::Quote(raw),
         base::FormatDuration(kDefaultTimeout));
  return kDefaultTimeout;
}

}  // namespace

bool StartFreezeWatchdogIfEnabled(FreezeWatchdogTarget& target, const EnvLookup& getenv) {
  if (switchedOff(getenv("LANTERNQUILL_FREEZE_WATCHDOG"))) return false;
  const std::chrono::nanoseconds timeout = timeoutFrom(getenv("LANTERNQUILL_FREEZE_WATCHDOG_TIMEOUT_MS"));
  target.EnableFreezeWatchdog(timeout);
  LQ_LOG("[WATCHDOG] enabled with timeout {}", base::FormatDuration(timeout));
  return true;
}

}  // namespace lq::desktopapp
