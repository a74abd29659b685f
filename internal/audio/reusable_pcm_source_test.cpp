#include "internal/audio/reusable_pcm_source.h"

#include <gtest/gtest.h>

namespace lq::audio {
namespace {

TEST(ReusablePCMSource, ReadsToTheEndAndSeeksWithinTheWrittenBytes) {
  std::vector<std::uint8_t> buf(64);
  reusablePCMSource s;
  s.SetBuffer(buf, 0);
  s.beginWrite();
  for (int i = 0; i < 10; ++i) s.Buffer()[std::size_t(i)] = std::uint8_t(i);
  s.endWrite(10);
  std::uint8_t out[4];
  auto a = s.Read(out), b = s.Read(out), c = s.Read(out);
  EXPECT_EQ(a.n, 4u);
  EXPECT_FALSE(a.eof);
  EXPECT_EQ(b.n, 4u);
  EXPECT_EQ(c.n, 2u);
  EXPECT_TRUE(c.eof);
  EXPECT_EQ(s.Read(out).n, 0u);
  auto bad = s.Seek(-20, audioout::mux::kSeekEnd);
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().Text(), "audio: negative reusable PCM seek");
  EXPECT_EQ(s.Seek(0, 7).error().Text(), "audio: invalid reusable PCM seek");
  EXPECT_EQ(*s.Seek(100, audioout::mux::kSeekStart), 10) << "a seek past the end stops there";
  EXPECT_EQ(*s.Seek(-3, audioout::mux::kSeekCurrent), 7);
  EXPECT_EQ(s.Read(out).n, 3u);
}

TEST(ReusablePCMSourceDeathTest, WritingMoreThanTheBufferHoldsStopsTheProgram) {
  std::vector<std::uint8_t> buf(8);
  reusablePCMSource s;
  s.SetBuffer(buf, 0);
  EXPECT_DEATH(
      {
        s.beginWrite();
        s.endWrite(9);
      },
      "audio: reusable PCM length exceeds prepared voice capacity");
}

}  // namespace
}  // namespace lq::audio
