#include "internal/diagnostics/logsink/logsink.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <mutex>

#include "base/log.h"
#include "base/rfc3339.h"
#include "base/strings.h"

namespace lq::logsink {
namespace {

constexpr std::uintmax_t kCrashLogLimit = 1048576;
constexpr const char* kRule = "========================================\n";

struct session {
  std::FILE* file = nullptr;
  int sinkHandle = -1;

  ~session() {
    if (sinkHandle >= 0) base::RemoveLogSink(sinkHandle);
    if (file) std::fclose(file);
  }
};

std::mutex currentMu;
std::unique_ptr<session> current;

// An oversized log from earlier runs is dropped; one of exactly the limit
// is kept.
void dropOversizedLog(const std::filesystem::path& path) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size > kCrashLogLimit) std::filesystem::remove(path, ec);
}

base::Result<std::FILE*> openForAppend(const std::filesystem::path& path) {
  const mode_t old = umask(0);
  umask(old | 0022);
  std::FILE* f = std::fopen(path.c_str(), "a");
  umask(old);
  if (!f) return base::Failf("open {}: {}", path.string(), std::strerror(errno));
  return f;
}

}  // namespace

base::Status Init(const std::string& dir) {
  if (dir.empty()) return base::Fail("empty log dir");
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return base::Failf("mkdir {}: {}", dir, ec.message());
  std::filesystem::permissions(dir, std::filesystem::perms(0755), ec);
  const std::filesystem::path path = std::filesystem::path(dir) / "crash.log";
  dropOversizedLog(path);
  base::Result<std::FILE*> file = openForAppend(path);
  if (!file) return std::unexpected(file.error());

  auto next = std::make_unique<session>();
  next->file = *file;
  std::fputs("\n", next->file);
  std::fputs(kRule, next->file);
  std::fprintf(next->file, "Lanternquill started: %s\n", base::FormatRFC3339(std::time(nullptr)).c_str());
  std::fputs(kRule, next->file);
  std::fflush(next->file);
  std::FILE* out = next->file;
  next->sinkHandle = base::AddLogSink([out](std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
    std::fflush(out);
  });
  std::unique_ptr<session> previous;
  {
    std::lock_guard lock(currentMu);
    previous = std::move(current);
    current = std::move(next);
  }
  return {};
}

std::FILE* LogFile() {
  std::lock_guard lock(currentMu);
  return current ? current->file : nullptr;
}

std::string DefaultRemoteTarget(std::string_view configured, const EnvLookup& getenv) {
  if (getenv) {
    const std::string env = getenv("LANTERNQUILL_REMOTE_LOG");
    std::string_view trimmed = base::TrimSpace(env);
    if (!trimmed.empty()) return std::string(trimmed);
  }
  return std::string(base::TrimSpace(configured));
}

base::Status SetRemoteTarget(std::string_view target) {
  {
    std::lock_guard lock(currentMu);
    if (!current) return base::Fail("log sink not initialized");
  }
  if (base::TrimSpace(target).empty()) return {};
  return base::Fail("remote log: not available yet");
}

}  // namespace lq::logsink
