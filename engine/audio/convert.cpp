#include "engine/audio/convert.h"

#include <bit>
#include <cstring>

namespace engine::audio {

audioout::mux::ReadResult Int16ToFloat32Reader::Read(std::span<std::uint8_t> p) {
  std::size_t samples = std::min(p.size() / 4, scratch_.size() / 2);
  if (samples == 0) return {};
  std::size_t have = 0;
  if (pendingOdd_ >= 0) scratch_[have++] = std::uint8_t(pendingOdd_);
  audioout::mux::ReadResult r = src_->Read(std::span(scratch_).subspan(have, samples * 2 - have));
  have += r.n;
  pendingOdd_ = have % 2 ? scratch_[have - 1] : -1;
  std::size_t whole = have / 2;
  for (std::size_t i = 0; i < whole; ++i) {
    auto s = std::int16_t(std::uint16_t(scratch_[2 * i]) | std::uint16_t(scratch_[2 * i + 1]) << 8);
    auto bits = std::bit_cast<std::uint32_t>(float(s) / 32768.0f);
    p[4 * i] = std::uint8_t(bits);
    p[4 * i + 1] = std::uint8_t(bits >> 8);
    p[4 * i + 2] = std::uint8_t(bits >> 16);
    p[4 * i + 3] = std::uint8_t(bits >> 24);
  }
  return {.n = whole * 4, .eof = r.eof, .err = std::move(r.err)};
}

base::Result<std::int64_t> Int16ToFloat32Reader::Seek(std::int64_t offset, int whence) {
  if (!src_->CanSeek()) return std::unexpected(base::Error(std::string(audioout::mux::kUnsupportedSeek)));
  base::Result<std::int64_t> r = src_->Seek(offset / 4 * 2, whence);
  if (!r) return r;
  pendingOdd_ = -1;
  return *r / 2 * 4;
}

}  // namespace engine::audio
