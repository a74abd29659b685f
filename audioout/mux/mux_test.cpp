#include "audioout/mux/mux.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace audioout::mux {
namespace {

using namespace std::chrono_literals;

// Float samples in memory.
class floats final : public Stream {
 public:
  explicit floats(std::vector<float> s) : bytes_(s.size() * 4) { std::memcpy(bytes_.data(), s.data(), bytes_.size()); }
  ReadResult Read(std::span<std::uint8_t> p) override {
    std::size_t n = std::min(p.size(), bytes_.size() - pos_);
    std::memcpy(p.data(), bytes_.data() + pos_, n);
    pos_ += n;
    return {.n = n, .eof = pos_ == bytes_.size()};
  }
  base::Result<std::int64_t> Seek(std::int64_t offset, int whence) override {
    std::int64_t base = whence == kSeekStart     ? 0
                        : whence == kSeekCurrent ? std::int64_t(pos_)
                                                 : std::int64_t(bytes_.size());
    pos_ = std::size_t(std::clamp<std::int64_t>(base + offset, 0, std::int64_t(bytes_.size())));
    return std::int64_t(pos_);
  }

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

// Mixes until the players' read-ahead has arrived (the reading thread is
// asynchronous), then returns one block.
std::vector<float> mixWhenBuffered(Mux& m, const std::vector<std::shared_ptr<Player>>& ps, std::size_t n) {
  for (int i = 0; i < 400; ++i) {
    bool ready = true;
    for (auto& p : ps) ready = ready && p->BufferedSize() >= std::int64_t(n * 4);
    if (ready) break;
    std::this_thread::sleep_for(1ms);
  }
  std::vector<float> out(n);
  m.ReadFloat32s(out);
  return out;
}

TEST(Mux, SumsPlayersTimesVolumeClampedToFullScale) {
  Mux m(48000, 2, kFormatFloat32LE);
  floats a({0.5f, -0.5f, 0.25f, 0.9f}), b({0.25f, -0.75f, 0.25f, 0.9f});
  auto pa = m.NewPlayer(&a), pb = m.NewPlayer(&b);
  pb->SetVolume(0.5);
  pa->Play();
  pb->Play();
  std::vector<float> out = mixWhenBuffered(m, {pa, pb}, 4);
  EXPECT_FLOAT_EQ(out[0], 0.5f + 0.125f);
  EXPECT_FLOAT_EQ(out[1], -0.5f - 0.375f);
  EXPECT_FLOAT_EQ(out[2], 0.25f + 0.125f);
  EXPECT_FLOAT_EQ(out[3], 1.0f) << "0.9 + 0.45 clamps to 1";
}

TEST(Mux, NothingPlayingIsSilenceAndAPausedPlayerIsNotHeard) {
  Mux m(48000, 2, kFormatFloat32LE);
  floats a({0.5f, 0.5f});
  auto p = m.NewPlayer(&a);
  std::vector<float> out(4, 9.0f);
  m.ReadFloat32s(out);
  EXPECT_EQ(out, std::vector<float>(4, 0.0f));
  EXPECT_FALSE(p->IsPlaying());
}

TEST(Mux, PlayerStopsAtTheEndOfItsStream) {
  Mux m(48000, 2, kFormatFloat32LE);
  floats a({0.5f, 0.5f});
  auto p = m.NewPlayer(&a);
  p->Play();
  std::vector<float> out = mixWhenBuffered(m, {p}, 2);
  EXPECT_EQ(out, (std::vector<float>{0.5f, 0.5f}));
  EXPECT_FALSE(p->IsPlaying());
  EXPECT_EQ(p->BufferedSize(), 0);
}

TEST(Mux, SeekDropsTheReadAheadAndPlaysOnFromTheNewOffset) {
  Mux m(48000, 2, kFormatFloat32LE);
  floats a({0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f});
  auto p = m.NewPlayer(&a);
  p->Play();
  mixWhenBuffered(m, {p}, 2);
  auto r = p->Seek(16, kSeekStart);
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, 16);
  EXPECT_TRUE(p->IsPlaying()) << "a playing player plays on after a seek";
  std::vector<float> out = mixWhenBuffered(m, {p}, 2);
  EXPECT_EQ(out, (std::vector<float>{0.5f, 0.6f}));
}

TEST(Mux, SixteenBitAndEightBitStreamsBecomeFloats) {
  struct Case {
    int format;
    std::vector<std::uint8_t> bytes;
    float want;
  };
  for (const Case& c : {Case{kFormatInt16LE, {0x00, 0x40, 0x00, 0xC0}, 0.5f}, Case{kFormatUint8, {192, 64}, 0.5f}}) {
    Mux m(48000, 2, c.format);
    std::vector<float> fs(c.bytes.size() / 4 + 1);
    class raw final : public Stream {
     public:
      explicit raw(std::vector<std::uint8_t> b) : b_(std::move(b)) {}
      ReadResult Read(std::span<std::uint8_t> p) override {
        std::size_t n = std::min(p.size(), b_.size() - pos_);
        std::memcpy(p.data(), b_.data() + pos_, n);
        pos_ += n;
        return {.n = n, .eof = pos_ == b_.size()};
      }
      base::Result<std::int64_t> Seek(std::int64_t, int) override { return 0; }
      std::vector<std::uint8_t> b_;
      std::size_t pos_ = 0;
    } src(c.bytes);
    auto p = m.NewPlayer(&src);
    p->Play();
    for (int i = 0; i < 400 && p->BufferedSize() < std::int64_t(c.bytes.size()); ++i) std::this_thread::sleep_for(1ms);
    std::vector<float> out(2);
    m.ReadFloat32s(out);
    EXPECT_FLOAT_EQ(out[0], c.want) << c.format;
    EXPECT_FLOAT_EQ(out[1], -c.want) << c.format;
  }
}

}  // namespace
}  // namespace audioout::mux
