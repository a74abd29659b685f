// A byte stream that the mixer and the engine's players read: a track's
// decoder, a voice's sample buffer, a conversion reader around either.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "base/error.h"

namespace audioout::mux {

// What one read gave: n bytes, and whether the stream ended or failed with it.
struct ReadResult {
  std::size_t n = 0;
  bool eof = false;
  std::optional<base::Error> err;
};

inline constexpr int kSeekStart = 0;
inline constexpr int kSeekCurrent = 1;
inline constexpr int kSeekEnd = 2;

// The text of the error a stream without seeking answers with, also wrapped.
inline constexpr std::string_view kUnsupportedSeek = "seek: operation not supported";

class Stream {
 public:
  virtual ~Stream() = default;
  virtual ReadResult Read(std::span<std::uint8_t> p) = 0;
  // New offset from the start; a stream that cannot seek fails with an error
  // that is or wraps kUnsupportedSeek.
  virtual base::Result<std::int64_t> Seek(std::int64_t offset, int whence) = 0;
  virtual bool CanSeek() const { return true; }
};

}  // namespace audioout::mux
