#include "internal/desktopapp/crash_log.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>

#include "base/log.h"
#include "base/rfc3339.h"
#include "base/stacks.h"
#include "internal/appdir/appdir.h"
#include "internal/diagnostics/logsink/logsink.h"

namespace lq::desktopapp {

std::string ProcessEnv(std::string_view name) {
  const char* v = std::getenv(std::string(name).c_str());
  return v ? v : "";
}

void InitCrashLog() { InitCrashLogAtWithEnv(appdir::LanternquillDir(), ProcessEnv); }

void InitCrashLogAtWithEnv(const std::string& dir, const EnvLookup& getenv) {
  if (!logsink::Init(dir)) return;
  const std::string target = logsink::DefaultRemoteTarget("", getenv);
  if (base::Status s = logsink::SetRemoteTarget(target); !s) {
    // Into the crash log alone: the log's other readers have not asked.
    if (std::FILE* f = logsink::LogFile()) {
      std::fprintf(f, "[LOG] remote log disabled: %s\n", s.error().Text().c_str());
      std::fflush(f);
    }
  }
}

void ApplyConfiguredRemoteLogTarget(std::string_view configured) {
  const std::string target = logsink::DefaultRemoteTarget(configured, ProcessEnv);
  if (base::Status s = logsink::SetRemoteTarget(target); !s) LQ_LOG("[LOG] remote log disabled: {}", s.error().Text());
}

void LogPanic(std::string_view failure) {
  const std::string message = fmt::format("FATAL PANIC: {}\n{}", failure, base::CurrentThreadStack());
  LQ_LOG("{}", message);
  if (std::FILE* f = logsink::LogFile()) {
    std::fprintf(f, "%s\n%s\n", base::FormatRFC3339(std::time(nullptr)).c_str(), message.c_str());
    std::fflush(f);
    fsync(fileno(f));
  }
}

}  // namespace lq::desktopapp
