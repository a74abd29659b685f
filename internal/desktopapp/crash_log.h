// The diagnostic plumbing that start-up sets up before any scene exists:
// the crash log in the application folder with its remote-log target, and
// the last-chance writer of a fatal failure.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lq::desktopapp {

using EnvLookup = std::function<std::string(std::string_view name)>;

// The process environment, as these functions read it.
std::string ProcessEnv(std::string_view name);

// Opens the crash log in the application folder and applies the
// environment's remote-log target. A failure leaves logging on stderr only.
void InitCrashLog();
void InitCrashLogAtWithEnv(const std::string& dir, const EnvLookup& getenv);
// Applies the saved remote-log target once the settings are loaded (the
// environment's target wins); a refusal is logged.
void ApplyConfiguredRemoteLogTarget(std::string_view configured);
// Records a fatal failure with the current thread's stack: once through the
// log and once under a time line straight into the crash log.
void LogPanic(std::string_view failure);

}  // namespace lq::desktopapp
