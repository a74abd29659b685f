#include "internal/audio/reusable_pcm_source.h"

#include <algorithm>
#include <cstring>

#include "base/fatal.h"

namespace lq::audio {

void reusablePCMSource::SetBuffer(std::span<std::uint8_t> pcm, std::int64_t used) {
  std::lock_guard lock(mu_);
  pcm_ = pcm;
  used_ = std::clamp<std::int64_t>(used, 0, std::int64_t(pcm.size()));
  pos_ = 0;
}

audioout::mux::ReadResult reusablePCMSource::Read(std::span<std::uint8_t> p) {
  std::lock_guard lock(mu_);
  if (pos_ >= used_) return {.n = 0, .eof = true};
  auto n = std::size_t(std::min<std::int64_t>(std::int64_t(p.size()), used_ - pos_));
  std::memcpy(p.data(), pcm_.data() + pos_, n);
  pos_ += std::int64_t(n);
  return {.n = n, .eof = pos_ >= used_};
}

base::Result<std::int64_t> reusablePCMSource::Seek(std::int64_t offset, int whence) {
  std::lock_guard lock(mu_);
  std::int64_t base;
  switch (whence) {
    case audioout::mux::kSeekStart:
      base = 0;
      break;
    case audioout::mux::kSeekCurrent:
      base = pos_;
      break;
    case audioout::mux::kSeekEnd:
      base = used_;
      break;
    default:
      return base::Fail("audio: invalid reusable PCM seek");
  }
  if (base + offset < 0) return base::Fail("audio: negative reusable PCM seek");
  pos_ = std::min(base + offset, used_);
  return pos_;
}

void reusablePCMSource::endWrite(std::int64_t n) {
  if (n < 0 || n > std::int64_t(pcm_.size())) {
    mu_.unlock();
    base::Fatal("audio: reusable PCM length exceeds prepared voice capacity");
  }
  used_ = n;
  pos_ = 0;
  mu_.unlock();
}

}  // namespace lq::audio
