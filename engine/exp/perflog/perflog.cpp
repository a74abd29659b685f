#include "engine/exp/perflog/perflog.h"

#include <atomic>
#include <charconv>
#include <cstring>
#include <ctime>

#include "base/duration.h"
#include "base/log.h"

namespace engine::perflog {
namespace {

std::atomic<std::shared_ptr<const LoggerSettings>>& standardLogger() {
  static auto* logger =
      new std::atomic<std::shared_ptr<const LoggerSettings>>(std::make_shared<const LoggerSettings>());
  return *logger;
}

}  // namespace

void SetStandardLogger(LoggerSettings settings) {
  standardLogger().store(std::make_shared<const LoggerSettings>(std::move(settings)));
}

void AppendDuration(std::vector<char>& out, int64_t nanoseconds) {
  char text[base::kMaxDurationText];
  size_t n = base::FormatDurationTo(std::chrono::nanoseconds(nanoseconds), text);
  out.insert(out.end(), text, text + n);
}

int64_t RoundToMicrosecond(int64_t d) {
  constexpr int64_t m = 1000;
  int64_t r = d % m;
  if (d < 0) {
    r = -r;
    return r + r < m ? d + r : d - (m - r);
  }
  return r + r < m ? d - r : d + (m - r);
}

Buffer::Buffer() : storage_{}, buf_(storage_.data()), cap_(storage_.size()) {}

void Buffer::Prepare(std::string_view file, int line) {
  file_ = std::string(file);
  size_t slash = file_.rfind('/');
  short_file_ = slash == std::string::npos ? file_ : file_.substr(slash + 1);
  line_number_ = line;
  // The first local-time conversion loads the zone data; do it off the hot path.
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  std::strftime(storage_.data(), storage_.size(), "%Y/%m/%d %H:%M:%S", &tm);
}

void Buffer::Begin(std::chrono::system_clock::time_point now) {
  buf_ = storage_.data();
  cap_ = storage_.size();
  len_ = 0;
  overflow_ = {};
  now_ = now;
  logger_ = standardLogger().load();
  flags_ = logger_->flags;
}

void Buffer::Append(const char* p, size_t n) {
  if (len_ + n > cap_) {
    // A line longer than the storage moves to the heap for this cycle.
    std::vector<char> grown(std::max(cap_ * 2, len_ + n));
    std::memcpy(grown.data(), buf_, len_);
    overflow_ = std::move(grown);
    buf_ = overflow_.data();
    cap_ = overflow_.size();
  }
  std::memcpy(buf_ + len_, p, n);
  len_ += n;
}

void Buffer::AppendTwoDigits(int v) {
  char d[2] = {static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
  Append(d, 2);
}

Buffer& Buffer::Line() {
  if (len_ > 0) Append("\n", 1);
  static const std::string kNoPrefix;
  const std::string& prefix = logger_ ? logger_->prefix : kNoPrefix;
  const bool prefix_after = (flags_ & Lmsgprefix) != 0;
  if (!prefix_after) Text(prefix);
  if (flags_ & (Ldate | Ltime | Lmicroseconds)) {
    const auto since = now_.time_since_epoch();
    const int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count();
    int64_t secs = ns / 1'000'000'000;
    int64_t frac = ns % 1'000'000'000;
    if (frac < 0) {
      frac += 1'000'000'000;
      --secs;
    }
    std::time_t t = static_cast<std::time_t>(secs);
    std::tm tm{};
    if (flags_ & LUTC) {
      gmtime_r(&t, &tm);
    } else {
      localtime_r(&t, &tm);
    }
    if (flags_ & Ldate) {
      Int(tm.tm_year + 1900);
      Append("/", 1);
      AppendTwoDigits(tm.tm_mon + 1);
      Append("/", 1);
      AppendTwoDigits(tm.tm_mday);
      Append(" ", 1);
    }
    if (flags_ & (Ltime | Lmicroseconds)) {
      AppendTwoDigits(tm.tm_hour);
      Append(":", 1);
      AppendTwoDigits(tm.tm_min);
      Append(":", 1);
      AppendTwoDigits(tm.tm_sec);
      if (flags_ & Lmicroseconds) {
        char micro[7];
        int64_t us = frac / 1000;
        for (int i = 6; i >= 1; --i) {
          micro[i] = static_cast<char>('0' + us % 10);
          us /= 10;
        }
        micro[0] = '.';
        Append(micro, 7);
      }
      Append(" ", 1);
    }
  }
  if (flags_ & (Lshortfile | Llongfile)) {
    Text((flags_ & Lshortfile) ? short_file_ : file_);
    Append(":", 1);
    Int(line_number_);
    Append(": ", 2);
  }
  if (prefix_after) Text(prefix);
  return *this;
}

Buffer& Buffer::Text(std::string_view s) {
  Append(s.data(), s.size());
  return *this;
}

Buffer& Buffer::Int(int64_t v) {
  char text[24];
  auto r = std::to_chars(text, text + sizeof text, v);
  Append(text, static_cast<size_t>(r.ptr - text));
  return *this;
}

Buffer& Buffer::Uint(uint64_t v) {
  char text[24];
  auto r = std::to_chars(text, text + sizeof text, v);
  Append(text, static_cast<size_t>(r.ptr - text));
  return *this;
}

Buffer& Buffer::Float(double v, int precision) {
  char text[512];
  auto r = precision < 0 ? std::to_chars(text, text + sizeof text, v, std::chars_format::fixed)
                         : std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, precision);
  if (r.ec == std::errc()) Append(text, static_cast<size_t>(r.ptr - text));
  return *this;
}

Buffer& Buffer::Bool(bool v) { return Text(v ? "true" : "false"); }

Buffer& Buffer::Duration(int64_t nanoseconds) {
  char text[base::kMaxDurationText];
  Append(text, base::FormatDurationTo(std::chrono::nanoseconds(nanoseconds), text));
  return *this;
}

void Buffer::Flush() {
  if (len_ == 0) return;
  if (buf_[len_ - 1] != '\n') Append("\n", 1);
  std::shared_ptr<const LoggerSettings> logger = logger_ ? logger_ : standardLogger().load();
  std::string_view bytes(buf_, len_);
  if (logger->output) {
    logger->output(bytes);
  } else {
    base::LogWrite(bytes);
  }
}

}  // namespace engine::perflog
