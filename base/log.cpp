#include "base/log.h"

#include <unistd.h>

#include <ctime>
#include <mutex>
#include <string>
#include <vector>

namespace base {
namespace {

struct Sinks {
  std::mutex mu;
  std::vector<std::pair<int, LogSink>> list;
  int next = 1;
  bool to_stderr = true;
};

Sinks& sinks() {
  static Sinks* s = new Sinks;  // never destroyed: logging works during exit
  return *s;
}

void WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n <= 0) return;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
}

}  // namespace

int AddLogSink(LogSink sink) {
  Sinks& s = sinks();
  std::lock_guard lock(s.mu);
  int handle = s.next++;
  s.list.emplace_back(handle, std::move(sink));
  return handle;
}

void RemoveLogSink(int handle) {
  Sinks& s = sinks();
  std::lock_guard lock(s.mu);
  std::erase_if(s.list, [handle](const auto& e) { return e.first == handle; });
}

void SetLogToStderr(bool enabled) {
  Sinks& s = sinks();
  std::lock_guard lock(s.mu);
  s.to_stderr = enabled;
}

void FormatLogHeader(long long unix_seconds, char* out) {
  std::time_t t = static_cast<std::time_t>(unix_seconds);
  std::tm tm{};
  localtime_r(&t, &tm);
  // format_to_n keeps a five-digit year from running past the header.
  fmt::format_to_n(out, kLogHeaderSize, "{:04}/{:02}/{:02} {:02}:{:02}:{:02} ", tm.tm_year + 1900,
                   tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

void LogLine(std::string_view text) {
  std::string line;
  line.reserve(kLogHeaderSize + text.size() + 1);
  line.resize(kLogHeaderSize);
  FormatLogHeader(static_cast<long long>(std::time(nullptr)), line.data());
  line.append(text).push_back('\n');
  LogWrite(line);
}

void LogWrite(std::string_view lines) {
  Sinks& s = sinks();
  std::lock_guard lock(s.mu);
  if (s.to_stderr) WriteAll(STDERR_FILENO, lines.data(), lines.size());
  if (s.list.empty()) return;
  while (!lines.empty()) {
    std::size_t end = lines.find('\n');
    std::string_view line = lines.substr(0, end);
    for (auto& [handle, sink] : s.list) sink(line);
    if (end == std::string_view::npos) break;
    lines.remove_prefix(end + 1);
  }
}

}  // namespace base
