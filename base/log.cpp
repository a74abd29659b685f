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

std::size_t FormatLogHeader(long long unix_seconds, char* out) {
  std::time_t t = static_cast<std::time_t>(unix_seconds);
  std::tm tm{};
  localtime_r(&t, &tm);
  return std::strftime(out, 21, "%Y/%m/%d %H:%M:%S ", &tm);
}

void LogLine(std::string_view text) {
  char header[32];
  std::size_t n = FormatLogHeader(static_cast<long long>(std::time(nullptr)), header);
  std::string line;
  line.reserve(n + text.size() + 1);
  line.append(header, n).append(text);

  Sinks& s = sinks();
  std::lock_guard lock(s.mu);
  for (auto& [handle, sink] : s.list) sink(line);
  if (s.to_stderr) {
    line.push_back('\n');
    WriteAll(STDERR_FILENO, line.data(), line.size());
  }
}

}  // namespace base
