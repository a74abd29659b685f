// Collects the log lines written while it lives, for tests.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"

namespace lq::game {

class LogCapture {
 public:
  LogCapture() {
    handle_ = base::AddLogSink([this](std::string_view line) {
      std::lock_guard lock(mu_);
      lines_.emplace_back(hasHeader(line) ? line.substr(base::kLogHeaderSize) : line);
    });
  }
  ~LogCapture() { base::RemoveLogSink(handle_); }

  std::vector<std::string> Lines() {
    std::lock_guard lock(mu_);
    return lines_;
  }
  // Lines that start with prefix.
  std::vector<std::string> With(std::string_view prefix) {
    std::vector<std::string> out;
    for (const std::string& l : Lines()) {
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    }
    return out;
  }

 private:
  // "2006/01/02 15:04:05 "; the continuation lines of a multi-line entry
  // carry none.
  static bool hasHeader(std::string_view line) {
    return line.size() >= base::kLogHeaderSize && line[4] == '/' && line[7] == '/' && line[13] == ':' &&
           line[base::kLogHeaderSize - 1] == ' ';
  }

  int handle_;
  std::mutex mu_;
  std::vector<std::string> lines_;
};

}  // namespace lq::game
