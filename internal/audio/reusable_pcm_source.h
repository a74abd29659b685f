// A PCM buffer of fixed capacity that a writer refills and a reusable player
// reads again and again: each sound-effect voice plays from one. A writer
// holds the lock from its first byte to endWrite, so a read never sees half
// a buffer.
#pragma once

#include <cstdint>
#include <mutex>
#include <span>

#include "audioout/mux/stream.h"

namespace lq::audio {

class reusablePCMSource final : public audioout::mux::Stream {
 public:
  // The buffer stays the caller's; its capacity never changes.
  void SetBuffer(std::span<std::uint8_t> pcm, std::int64_t used);

  audioout::mux::ReadResult Read(std::span<std::uint8_t> p) override;
  base::Result<std::int64_t> Seek(std::int64_t offset, int whence) override;

  // Writing: take the lock, write into Buffer() from its start, then endWrite
  // with the length, which rewinds the reader and releases the lock.
  void beginWrite() { mu_.lock(); }
  std::span<std::uint8_t> Buffer() const { return pcm_; }
  void endWrite(std::int64_t n);

 private:
  std::mutex mu_;
  std::span<std::uint8_t> pcm_;
  std::int64_t used_ = 0;
  std::int64_t pos_ = 0;
};

}  // namespace lq::audio
