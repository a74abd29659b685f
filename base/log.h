// Line logging. Every line starts with the local date and time
// ("2006/01/02 15:04:05 "), then the text, which by convention opens with a
// bracketed area tag ("[SAVE] wrote profile 1"). Lines go to stderr and to
// every registered sink (crash log, remote log, tests).
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace base {

// Receives each complete line, header included, without the final newline.
// Sinks run under the log's lock, one line at a time: a sink must not log.
using LogSink = std::function<void(std::string_view line)>;

// Registers a sink; the returned handle removes it again.
int AddLogSink(LogSink sink);
void RemoveLogSink(int handle);

// Turns the copy to stderr on or off (on by default).
void SetLogToStderr(bool enabled);

// Writes one line: header, text, newline; to stderr first, then to the sinks
// in the order they were added. Safe from any thread.
void LogLine(std::string_view text);

// Writes lines that already carry their header, each ending in a line feed,
// the way LogLine delivers them: to stderr, then each line to every sink.
// Allocates nothing, for preallocated line builders on hot paths.
void LogWrite(std::string_view lines);

inline constexpr std::size_t kLogHeaderSize = 20;

// The header for a time: "2006/01/02 15:04:05 " in local time. Writes exactly
// kLogHeaderSize bytes to out (no terminator) and allocates nothing, so
// preallocated line builders can use it.
void FormatLogHeader(long long unix_seconds, char* out);

}  // namespace base

#define LQ_LOG(...) ::base::LogLine(::fmt::format(__VA_ARGS__))
