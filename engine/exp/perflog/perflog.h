// Log lines for hot paths, built without allocating. A Buffer owns 8 KiB of
// storage in itself and is meant to live in a static; a line is assembled in
// it piece by piece behind the same header the standard logger writes, and
// goes to the logger's output in one write.
//
// A Buffer is not safe for concurrent use: guard it with a lock from Begin
// to Flush.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::perflog {

// Header flags of the standard logger.
enum : int {
  Ldate = 1,           // 2006/01/02
  Ltime = 2,           // 15:04:05
  Lmicroseconds = 4,   // 15:04:05.000000, replaces Ltime's form
  Llongfile = 8,       // full source file and line
  Lshortfile = 16,     // last element of the file name and line; wins over Llongfile
  LUTC = 32,           // the time in UTC instead of local time
  Lmsgprefix = 64,     // the prefix after the header instead of before it
  LstdFlags = Ldate | Ltime,
};

// The standard logger's settings that lines copy at Begin. The defaults match
// the engine's ordinary log lines: date and time, no prefix, standard error.
// The output receives whole lines, each ending in a line feed; without one,
// lines go where the game's log lines go (standard error and every log sink).
struct LoggerSettings {
  int flags = LstdFlags;
  std::string prefix;
  std::function<void(std::string_view)> output;
};
void SetStandardLogger(LoggerSettings settings);

// Appends the duration in its short text form ("1.5ms", "1h2m3.5s", "0s").
void AppendDuration(std::vector<char>& out, int64_t nanoseconds);

// Rounds the duration to the nearest microsecond, halves away from zero.
int64_t RoundToMicrosecond(int64_t nanoseconds);

class Buffer {
 public:
  Buffer();
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;

  // Records the source location written by Lshortfile and Llongfile, and
  // formats the time once so that time-zone set-up happens here.
  void Prepare(std::string_view file, int line);
  // Starts a cycle: empties the line, takes the time and the logger's flags
  // and prefix.
  void Begin(std::chrono::system_clock::time_point now);
  // Starts a line: a line feed when one is already there, then the header.
  Buffer& Line();
  Buffer& Text(std::string_view s);
  Buffer& Int(int64_t v);
  Buffer& Uint(uint64_t v);
  // Fixed-point with `precision` digits; -1 for the shortest exact form.
  Buffer& Float(double v, int precision);
  Buffer& Bool(bool v);
  Buffer& Duration(int64_t nanoseconds);
  // Writes the lines to the logger's output in one piece.
  void Flush();

  std::string_view Bytes() const { return {buf_, len_}; }

 private:
  void Append(const char* p, size_t n);
  void AppendTwoDigits(int v);

  std::array<char, 8192> storage_;
  char* buf_;
  size_t len_ = 0;
  size_t cap_;
  std::vector<char> overflow_;  // used only when a cycle outgrows storage_
  std::chrono::system_clock::time_point now_;
  int flags_ = LstdFlags;
  std::shared_ptr<const LoggerSettings> logger_;  // as of Begin: prefix and output
  std::string file_;
  std::string short_file_;
  int line_number_ = 0;
};

}  // namespace engine::perflog
