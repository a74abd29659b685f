// Where the process's log lines go: once opened on the application folder,
// every line goes to the standard error stream, to "crash.log" there and,
// when a remote target is active, to a UDP or TCP collector given by
// address or found on the local network ("auto"). An automated run never
// opens it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "base/error.h"
#include "internal/diagnostics/logsink/remote_target.h"

namespace lq::logrelay {
struct DiscoveryOptions;
}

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
// Applies a remote-log target at run time: empty turns remote logging off,
// "auto" follows the best relay on the local network, anything else is an
// address to send to. Fails before Init and for a target that does not
// parse, changing nothing.
base::Status SetRemoteTarget(std::string_view target);

// How later "auto" targets search: the real network unless a test gives its
// own port, query list and clock.
void SetDiscoveryOptions(const logrelay::DiscoveryOptions& options);

// What the current session sends where, for the options page and tests.
struct RemoteState {
  std::string target;        // the active target; empty when nothing is sent
  std::string manualTarget;  // the address set explicitly; empty in auto mode and when off
  std::string autoTarget;    // the relay that discovery last chose
  std::string network;       // the active writer's "udp" or "tcp"
  std::string address;       // the active writer's address
  bool discovering = false;
  std::uint64_t writersMade = 0;  // remote writers this session has created
};
RemoteState CurrentRemoteState();

}  // namespace lq::logsink
