// Reads a signed 16-bit stream as 32-bit floats (s / 32768): every float
// offset o is the source offset o / 4 × 2, and back.
#pragma once

#include <array>

#include "audioout/mux/stream.h"

namespace engine::audio {

class Int16ToFloat32Reader final : public audioout::mux::Stream {
 public:
  explicit Int16ToFloat32Reader(audioout::mux::Stream* src) : src_(src) {}
  audioout::mux::ReadResult Read(std::span<std::uint8_t> p) override;
  base::Result<std::int64_t> Seek(std::int64_t offset, int whence) override;
  bool CanSeek() const override { return src_->CanSeek(); }

 private:
  audioout::mux::Stream* src_;
  std::array<std::uint8_t, 4096> scratch_{};
  int pendingOdd_ = -1;  // a low byte read without its high byte
};

}  // namespace engine::audio
