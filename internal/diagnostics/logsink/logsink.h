// Where the process's log lines go: once opened on the application folder,
// every line goes to the standard error stream and to "crash.log" there
// (a remote collector joins them later). An automated run never opens it.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "base/error.h"

namespace lq::logsink {

using EnvLookup = std::function<std::string(std::string_view name)>;

// Opens the crash log in dir (created 0755; the file 0644, started afresh
// when it is over 1 MiB, appended to otherwise), writes the start banner
// into it alone and routes every later log line into it. A later call
// replaces the session.
base::Status Init(const std::string& dir);
// The open crash log, or null before Init; the fatal-failure handler writes
// to it directly.
std::FILE* LogFile();
// LANTERNQUILL_REMOTE_LOG (trimmed) when set, else the configured target
// (trimmed): the environment wins over the saved setting.
std::string DefaultRemoteTarget(std::string_view configured, const EnvLookup& getenv);
// Applies a remote-log target: empty turns remote logging off. No remote
// transport exists yet, so any other target is refused.
base::Status SetRemoteTarget(std::string_view target);

}  // namespace lq::logsink
