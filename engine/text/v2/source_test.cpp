#include "engine/text/v2/source.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/internal/graphicsmem/trim.h"
#include "engine/text/v2/fixture_test.h"
#include "engine/text/v2/layout.h"
#include "engine/text/v2/source_state.h"

namespace engine::text {
namespace {

using testing::DejaVuSans;
using testing::DejaVuSansBytes;
using testing::DejaVuFace;

std::string BytesAsString() {
  const auto b = DejaVuSansBytes();
  return std::string(b.begin(), b.end());
}

TEST(NewGoTextFaceSourceTest, ParsesAFontInPlace) {
  auto s = NewGoTextFaceSource(DejaVuSansBytes());
  ASSERT_TRUE(s) << s.error().Text();
  EXPECT_TRUE((*s)->internalState().ownedBytes.empty()) << "random-access bytes are used without copying";
  const Metadata m = (*s)->Metadata();
  EXPECT_EQ(m.Family, "DejaVu Sans");
  EXPECT_EQ(m.Style, StyleNormal);
  EXPECT_EQ(m.Weight, 400);
  EXPECT_EQ(m.Stretch, 100);
  EXPECT_NE((*s)->UnsafeInternal(), nullptr);
}

TEST(NewGoTextFaceSourceTest, ReadsAStreamWhole) {
  std::istringstream in(BytesAsString());
  auto s = NewGoTextFaceSource(in);
  ASSERT_TRUE(s) << s.error().Text();
  EXPECT_EQ((*s)->internalState().ownedBytes.size(), DejaVuSansBytes().size());
  GoTextFace f;
  f.Source = *s;
  f.Size = 16;
  EXPECT_EQ(Advance("abc", f), Advance("abc", DejaVuFace(16)));
}

TEST(NewGoTextFaceSourceTest, ReportsAFailingStream) {
  std::istringstream in(BytesAsString());
  in.setstate(std::ios::badbit);
  auto s = NewGoTextFaceSource(in);
  ASSERT_FALSE(s);
  EXPECT_EQ(s.error().Text(), "text: read font: the stream failed");
}

TEST(NewGoTextFaceSourceTest, RefusesWhatIsNotOneFont) {
  struct Case {
    std::string name;
    std::vector<uint8_t> bytes;
    std::string error;
  };
  std::vector<uint8_t> truncated(DejaVuSansBytes().begin(), DejaVuSansBytes().begin() + 64);
  std::vector<uint8_t> collection = {'t', 't', 'c', 'f', 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 16};
  const Case cases[] = {
      {"empty", {}, "text: parse font: invalid argument"},
      {"text", std::vector<uint8_t>(200, 'x'), "text: parse font: unknown file format"},
      {"truncated", truncated, "text: parse font: "},
      {"collection", collection, "text: parse font: a font collection is not a single font"},
  };
  for (const Case& c : cases) {
    auto s = NewGoTextFaceSource(c.bytes);
    ASSERT_FALSE(s) << c.name;
    EXPECT_TRUE(s.error().Text().starts_with(c.error)) << c.name << ": " << s.error().Text();
  }
}

TEST(GoTextFaceSourceTest, MetricsWithoutVerticalExtentsStayZero) {
  const Metrics m = DejaVuSans()->metrics(2048);
  EXPECT_EQ(m.HAscent, 1901);
  EXPECT_EQ(m.HDescent, 483);
  EXPECT_EQ(m.HLineGap, 0);
  EXPECT_EQ(m.VAscent, 0);
  EXPECT_EQ(m.VDescent, 0);
  EXPECT_EQ(m.VLineGap, 0);
  const Metrics half = DejaVuSans()->metrics(1024);
  EXPECT_EQ(half.HAscent, 950.5);
}

TEST(GoTextFaceSourceTest, TrimDropsCachesButKeepsTheParsedFont) {
  const GoTextFace f = DejaVuFace(16);
  std::vector<Glyph> glyphs;
  AppendGlyphs(glyphs, "trim me", f, nullptr);
  GoTextFaceSource::state& s = f.Source->internalState();
  hb_font_t* font = f.Source->UnsafeInternal();
  const auto before = f.Source->shape("trim me", f);
  ASSERT_GT(s.outputCache.len(), 0);
  ASSERT_FALSE(s.glyphImageCache.empty());

  graphicsmem::Trim();  // the engine's trim runs the text layer's hook
  EXPECT_EQ(s.outputCache.len(), 0);
  EXPECT_EQ(s.glyphDataCache, nullptr);
  EXPECT_TRUE(s.glyphImageCache.empty());
  EXPECT_TRUE(s.glyphSizeAccess.empty());
  EXPECT_EQ(s.glyphSizeTick, 0u);
  EXPECT_EQ(s.runes.capacity(), 0u);
  EXPECT_NE(glyphs[0].Image, nullptr) << "handed-out images stay valid";

  const auto after = f.Source->shape("trim me", f);
  EXPECT_NE(after, before) << "shaped again after the trim";
  EXPECT_EQ(after->glyphs.size(), before->glyphs.size());
  EXPECT_EQ(f.Source->UnsafeInternal(), font) << "not parsed again";
}

TEST(GoTextFaceSourceTest, TheRegistryForgetsSourcesNobodyHolds) {
  graphicsmem::Trim();
  const size_t base = registeredSourceCount();
  auto held = *NewGoTextFaceSource(DejaVuSansBytes());
  std::weak_ptr<GoTextFaceSource> gone = *NewGoTextFaceSource(DejaVuSansBytes());
  EXPECT_TRUE(gone.expired()) << "the registry keeps no source alive";
  EXPECT_EQ(registeredSourceCount(), base + 2);
  graphicsmem::Trim();
  EXPECT_EQ(registeredSourceCount(), base + 1);
}

TEST(GoTextFaceSourceTest, RegisteringAnEmptyArenaUnregisters) {
  const GoTextFace f = DejaVuFace(16);
  const std::string arena(300, 'q');
  const std::string_view line = std::string_view(arena).substr(0, 200);
  RegisterTransientStringArena(arena);
  EXPECT_NE(f.Source->shape(line, f), f.Source->shape(line, f)) << "shaped on every call";
  RegisterTransientStringArena({});
  EXPECT_EQ(f.Source->shape(line, f), f.Source->shape(line, f));
}

}  // namespace
}  // namespace engine::text
