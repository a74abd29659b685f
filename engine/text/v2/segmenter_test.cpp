#include "engine/text/v2/segmenter.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine::text {
namespace {

struct SegRun {
  int32_t start, end;
  bool rtl, vertical, sideways;
  hb_script_t script;
  bool operator==(const SegRun&) const = default;
};

std::vector<SegRun> Segment(std::u32string_view text, Direction d, hb_script_t fallback = HB_SCRIPT_UNKNOWN) {
  std::vector<textRun> runs;
  segmentRunes(text, d, fallback, runs);
  std::vector<SegRun> out;
  for (const textRun& r : runs) {
    out.push_back({r.start, r.end, r.direction.rtl, r.direction.vertical, r.direction.sideways, r.script});
  }
  return out;
}

TEST(SegmentRunesTest, SplitsByScriptAndDirection) {
  struct Case {
    const char* name;
    std::u32string_view text;
    Direction direction;
    std::vector<SegRun> runs;
  };
  const Case cases[] = {
      {"empty", U"", DirectionHorizontalLTR, {}},
      {"latin", U"abc 123!", DirectionHorizontalLTR, {{0, 8, false, false, false, HB_SCRIPT_LATIN}}},
      {"latin then cyrillic",
       U"ab вг",
       DirectionHorizontalLTR,
       {{0, 3, false, false, false, HB_SCRIPT_LATIN}, {3, 5, false, false, false, HB_SCRIPT_CYRILLIC}}},
      {"leading digits take the first script", U"12ab", DirectionHorizontalLTR,
       {{0, 4, false, false, false, HB_SCRIPT_LATIN}}},
      {"hebrew inside latin",
       U"ab אב cd",
       DirectionHorizontalLTR,
       {{0, 3, false, false, false, HB_SCRIPT_LATIN},
        {3, 5, true, false, false, HB_SCRIPT_HEBREW},
        {5, 6, false, false, false, HB_SCRIPT_HEBREW},
        {6, 8, false, false, false, HB_SCRIPT_LATIN}}},
      {"right-to-left paragraph",
       U"ab אב",
       DirectionHorizontalRTL,
       {{0, 2, false, false, false, HB_SCRIPT_LATIN},
        {2, 3, true, false, false, HB_SCRIPT_LATIN},
        {3, 5, true, false, false, HB_SCRIPT_HEBREW}}},
      {"vertical: han upright, latin sideways",
       U"日本ab",
       DirectionVerticalLTR,
       {{0, 2, false, true, false, HB_SCRIPT_HAN}, {2, 4, false, true, true, HB_SCRIPT_LATIN}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Segment(c.text, c.direction), c.runs) << c.name;
}

TEST(SegmentRunesTest, TextWithoutAScriptTakesTheFallback) {
  EXPECT_EQ(Segment(U"12 ?", DirectionHorizontalLTR, HB_SCRIPT_ARABIC),
            (std::vector<SegRun>{{0, 4, false, false, false, HB_SCRIPT_ARABIC}}));
}

}  // namespace
}  // namespace engine::text
