#include "internal/data/hero_narrative_gen.h"

#include <gtest/gtest.h>

#include "base/testing/alloc_counter.h"
#include "internal/data/heroes.h"
#include "internal/data/init_test_env.h"

namespace lq::data {
namespace {

class HeroNarrativeTest : public InitializedCatalogueTest {};

constexpr std::string_view kWrittenContexts[] = {
    HeroPickQuote,      HeroPickConfirm,    HeroShowcaseConfirm, HeroAlreadySelectedBriefing,
    HeroCountervoice52, HeroCountervoice60, HeroCountervoice75,
};

TEST_F(HeroNarrativeTest, EveryWrittenContextHasALineForEachHero) {
  EXPECT_EQ(HeroNarrative().size(), std::size(kWrittenContexts));
  for (std::string_view context : kWrittenContexts) {
    ASSERT_TRUE(HeroNarrative().contains(context)) << context;
    EXPECT_EQ(HeroNarrative().find(context)->second.size(), 5u) << context;
    for (const TowerID& hero : AllHeroIDs()) {
      EXPECT_FALSE(GetHeroNarrative(context, hero).empty()) << context << " " << hero;
    }
  }
}

TEST_F(HeroNarrativeTest, LinesMatchTheirAuthoredText) {
  EXPECT_EQ(GetHeroNarrative(HeroPickConfirm, "hero_adagio"),
            "Patience and control. Freeze the rush, then break it.");
  EXPECT_EQ(GetHeroNarrative(HeroPickQuote, "hero_cacophony"),
            "I built her when my careful answers stopped working. I'd like to claim I know what "
            "she'll do next.");
  EXPECT_TRUE(GetHeroNarrative(HeroShowcaseConfirm, "hero_crescendo")
                  .ends_with("You can switch doctrines any time from the HEROES tab."));
  EXPECT_TRUE(GetHeroNarrative(HeroAlreadySelectedBriefing, "hero_staccato")
                  .ends_with("I'll keep talking. Briefly."));
  EXPECT_EQ(GetHeroNarrative(HeroCountervoice60, "hero_cacophony"),
            "CACOPHONY: You had a reply ready.\nARIA: Hello. That was all. I kept trying to make "
            "it sound like I hadn't been waiting.");
  EXPECT_EQ(GetHeroNarrative(HeroCountervoice75, "hero_staccato"),
            "STACCATO: Last measure. I'll count us in.");
}

TEST_F(HeroNarrativeTest, CountervoicesOpenWithTheHeroAndKeepTheirWrittenSpeakers) {
  for (std::string_view context : {HeroCountervoice52, HeroCountervoice60, HeroCountervoice75}) {
    for (const auto& [hero, line] : HeroNarrative().find(context)->second) {
      SCOPED_TRACE(line);
      EXPECT_TRUE(line.starts_with(GetHero(hero)->ArchetypeLink + ": "));
      // Each later line is the companion's reply under the label it was written with.
      for (std::size_t at = line.find('\n'); at != std::string::npos;
           at = line.find('\n', at + 1)) {
        std::string_view next = std::string_view(line).substr(at + 1);
        EXPECT_TRUE(next.starts_with("ARIA: ") ||
                    next.starts_with(GetHero(hero)->ArchetypeLink + ": "));
      }
    }
  }
  EXPECT_EQ(GetHeroNarrative(HeroCountervoice52, "hero_crescendo"),
            "CRESCENDO: You knew what she sounded like when she was happy.\nARIA: I knew that "
            "about all of them.\nCRESCENDO: Yes.\nARIA: And I'd still choose her.");
}

TEST_F(HeroNarrativeTest, MissingLinesAreEmpty) {
  // The showcase's choice quote is a named moment without written lines.
  for (const TowerID& hero : AllHeroIDs()) {
    EXPECT_TRUE(GetHeroNarrative(HeroShowcaseChoiceQuote, hero).empty()) << hero;
  }
  EXPECT_TRUE(GetHeroNarrative("countervoice_53", "hero_overture").empty());
  EXPECT_TRUE(GetHeroNarrative(HeroPickConfirm, "").empty());
  EXPECT_TRUE(GetHeroNarrative(HeroPickConfirm, "pulse").empty());
}

TEST_F(HeroNarrativeTest, LookupAllocatesNothing) {
  base::testing::AllocationProbe probe;
  std::string_view hit = GetHeroNarrative(HeroAlreadySelectedBriefing, "hero_overture");
  std::string_view miss = GetHeroNarrative(HeroShowcaseChoiceQuote, "hero_overture");
  EXPECT_EQ(probe.Count(), 0u);
  EXPECT_FALSE(hit.empty());
  EXPECT_TRUE(miss.empty());
}

}  // namespace
}  // namespace lq::data
