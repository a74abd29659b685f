// The optional profiling endpoint: with LANTERNQUILL_PPROF=1 the process
// serves its runtime figures over HTTP on the loopback interface, port 6060,
// under "/debug/pprof/".
#pragma once

#include <functional>
#include <string>

#include "base/error.h"
#include "internal/desktopapp/crash_log.h"

namespace lq::desktopapp {

inline constexpr const char* kPprofAddress = "127.0.0.1:6060";

// Serves the profiling pages on host:port until the process ends; returns
// only on failure.
using ListenAndServe = std::function<base::Status(const std::string& address)>;

// True when the endpoint was started (on a thread of its own).
bool StartPprofIfEnabled(const EnvLookup& getenv, const ListenAndServe& serve);
// The endpoint over HTTP.
base::Status ServeHTTP(const std::string& address);
// The page for a request path; false for a path outside the endpoint.
bool pprofPage(const std::string& path, std::string& body);

}  // namespace lq::desktopapp
