#include "internal/diagnostics/logsink/logsink.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <mutex>
#include <shared_mutex>

#include "base/log.h"
#include "base/rfc3339.h"
#include "base/strings.h"
#include "internal/diagnostics/logrelay/discoverer.h"
#include "internal/diagnostics/logsink/remote_log_writer.h"

namespace lq::logsink {
namespace {

constexpr std::uintmax_t kCrashLogLimit = 1048576;
constexpr const char* kRule = "========================================\n";

struct fileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// Auto mode: a discoverer and the thread that follows its best relay.
struct autoDiscovery {
  std::unique_ptr<logrelay::Discoverer> discoverer;
  std::thread watcher;

  ~autoDiscovery() { close(); }
  void close() {
    discoverer->Close();
    if (watcher.joinable()) watcher.join();
  }
};

// Every destination is held by shared pointer: a logging thread that read
// one under the read lock keeps it alive while a target change replaces it.
struct session {
  std::shared_mutex mu;
  std::string dir;
  std::string logPath;
  std::shared_ptr<std::FILE> file;
  std::shared_ptr<remoteLogWriter> remote;
  std::string target;
  std::string manualTarget;
  std::string autoTarget;
  std::unique_ptr<autoDiscovery> discovery;
  std::uint64_t writersMade = 0;
  int sinkHandle = -1;

  // A session dropped by a caller that raced its replacement may still
  // have started discovery; its watcher must stop before the fields go.
  ~session() {
    std::unique_ptr<autoDiscovery> ended;
    {
      std::unique_lock lock(mu);
      ended = std::move(discovery);
    }
  }

  base::Status setRemoteTarget(std::string_view target);
  base::Status startAutoDiscovery();
  void applyRelayChoice(const logrelay::Discoverer& from);
  base::Status setActiveRemoteTargetLocked(std::string_view text, const RemoteTarget& parsed);
  void write(std::string_view line);
  void close();
};

std::mutex currentMu;
// Never destroyed: a thread may log while the process exits.
std::shared_ptr<session>& current = *new std::shared_ptr<session>;
logrelay::DiscoveryOptions& discoveryOptions = *new logrelay::DiscoveryOptions;

std::shared_ptr<session> currentSession() {
  std::lock_guard lock(currentMu);
  return current;
}

// The crash log and the remote writer; standard error has had the line
// already. Each destination is tried whatever the other did.
void session::write(std::string_view line) {
  std::shared_ptr<std::FILE> out;
  std::shared_ptr<remoteLogWriter> to;
  {
    std::shared_lock lock(mu);
    out = file;
    to = remote;
  }
  if (out) {
    std::fwrite(line.data(), 1, line.size(), out.get());
    std::fputc('\n', out.get());
    std::fflush(out.get());
  }
  if (to) to->WriteLine(line);
}

base::Status session::setActiveRemoteTargetLocked(std::string_view text, const RemoteTarget& given) {
  text = base::TrimSpace(text);
  RemoteTarget parsed = given;
  if (!text.empty() && (parsed.network.empty() || parsed.address.empty())) {
    base::Result<RemoteTarget> read = ParseRemoteTarget(text);
    if (!read) return std::unexpected(read.error());
    parsed = std::move(*read);
  }
  // The same text keeps the running writer, its queue and its connection.
  if (text == target) return {};
  std::shared_ptr<remoteLogWriter> next;
  if (!text.empty()) {
    next = std::make_shared<remoteLogWriter>(parsed.network, parsed.address);
    ++writersMade;
  }
  std::shared_ptr<remoteLogWriter> replaced = std::exchange(remote, std::move(next));
  target = std::string(text);
  // Lines still queued in the replaced writer are dropped with it.
  if (replaced) replaced->Close();
  return {};
}

base::Status session::setRemoteTarget(std::string_view requested) {
  const std::string_view text = base::TrimSpace(requested);
  if (IsAutoTarget(text)) return startAutoDiscovery();
  base::Result<RemoteTarget> parsed = ParseRemoteTarget(text);
  if (!parsed) return std::unexpected(parsed.error());
  std::unique_ptr<autoDiscovery> ended;
  base::Status result;
  {
    std::unique_lock lock(mu);
    ended = std::move(discovery);
    autoTarget.clear();
    manualTarget = std::string(text);
    result = setActiveRemoteTargetLocked(text, *parsed);
  }
  // Outside the lock: the watcher may be waiting for it.
  ended.reset();
  return result;
}

base::Status session::startAutoDiscovery() {
  {
    std::shared_lock lock(mu);
    if (discovery) return {};
  }
  logrelay::DiscoveryOptions options;
  {
    std::lock_guard lock(currentMu);
    options = discoveryOptions;
  }
  base::Result<std::unique_ptr<logrelay::Discoverer>> made = logrelay::NewDiscoverer(std::move(options));
  if (!made) return std::unexpected(base::Wrap(made.error(), "relay discovery unavailable"));
  auto next = std::make_unique<autoDiscovery>();
  next->discoverer = std::move(*made);
  logrelay::Discoverer& found = *next->discoverer;
  // Until it is installed below, the watcher's choices change nothing.
  next->watcher = std::thread([this, &found] {
    while (found.WaitUpdate()) applyRelayChoice(found);
  });
  std::unique_ptr<autoDiscovery> previous;
  {
    std::unique_lock lock(mu);
    previous = std::exchange(discovery, std::move(next));
    manualTarget.clear();
    autoTarget.clear();
  }
  previous.reset();
  applyRelayChoice(found);
  return {};
}

// Follows the best relay; with none, remote output stops. A discoverer that
// has been replaced or stopped changes nothing.
void session::applyRelayChoice(const logrelay::Discoverer& from) {
  const std::string best = from.BestRelay();
  base::Status applied;
  {
    std::unique_lock lock(mu);
    if (!discovery || discovery->discoverer.get() != &from) return;
    autoTarget = best;
    applied = setActiveRemoteTargetLocked(best, {});
  }
  if (!applied) LQ_LOG("[LOG] discovered relay target rejected: {}", applied.error().Text());
}

void session::close() {
  if (sinkHandle >= 0) base::RemoveLogSink(sinkHandle);
  std::unique_ptr<autoDiscovery> ended;
  std::shared_ptr<remoteLogWriter> writer;
  std::shared_ptr<std::FILE> log;
  {
    std::unique_lock lock(mu);
    ended = std::move(discovery);
    writer = std::move(remote);
    log = std::move(file);
  }
  ended.reset();
  if (writer) writer->Close();
}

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

  auto next = std::make_shared<session>();
  next->dir = dir;
  next->logPath = path.string();
  next->file = std::shared_ptr<std::FILE>(*file, fileCloser{});
  // The banner goes to the crash log alone, before any line can follow it.
  std::FILE* out = next->file.get();
  std::fputs("\n", out);
  std::fputs(kRule, out);
  std::fprintf(out, "Lanternquill started: %s\n", base::FormatRFC3339(std::time(nullptr)).c_str());
  std::fputs(kRule, out);
  std::fflush(out);
  // Removed again (under the log's lock) before the session is closed, so
  // no line is ever written into a closed session.
  session* raw = next.get();
  next->sinkHandle = base::AddLogSink([raw](std::string_view line) { raw->write(line); });
  std::shared_ptr<session> previous;
  {
    std::lock_guard lock(currentMu);
    previous = std::exchange(current, std::move(next));
  }
  if (previous) previous->close();
  return {};
}

std::FILE* LogFile() {
  std::shared_ptr<session> s = currentSession();
  if (!s) return nullptr;
  std::shared_lock lock(s->mu);
  return s->file.get();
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
  std::shared_ptr<session> s = currentSession();
  if (!s) return base::Fail("log sink not initialized");
  return s->setRemoteTarget(target);
}

void SetDiscoveryOptions(const logrelay::DiscoveryOptions& options) {
  std::lock_guard lock(currentMu);
  discoveryOptions = options;
}

RemoteState CurrentRemoteState() {
  std::shared_ptr<session> s = currentSession();
  if (!s) return {};
  std::shared_lock lock(s->mu);
  RemoteState state{s->target, s->manualTarget, s->autoTarget, "", "", s->discovery != nullptr, s->writersMade};
  if (s->remote) {
    state.network = s->remote->Network();
    state.address = s->remote->Address();
  }
  return state;
}

}  // namespace lq::logsink
