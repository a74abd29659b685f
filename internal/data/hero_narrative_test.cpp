#include "internal/data/hero_narrative.h"

#include <gtest/gtest.h>

#include "internal/data/init_test_env.h"

namespace lq::data {
namespace {

class HeroBriefingTest : public InitializedCatalogueTest {};

TEST_F(HeroBriefingTest, CountervoiceFillsItsParagraph) {
  const Transmission* b75 = GetBriefing(75);
  std::string_view line = GetHeroNarrative(HeroCountervoice75, "hero_staccato");
  ASSERT_FALSE(line.empty());
  std::string text = RenderBriefingForHero(b75, "hero_staccato");
  EXPECT_NE(text.find("\n\n" + std::string(line) + "\n\n"), std::string::npos);
  EXPECT_EQ(text.find("[HERO_COUNTERVOICE]"), std::string::npos);
}

TEST_F(HeroBriefingTest, NoHeroClosesTheGap) {
  for (std::string_view hero : {"", "pulse", "not_a_tower"}) {
    std::string text = RenderBriefingForHero(GetBriefing(75), hero);
    EXPECT_EQ(text.find("[HERO_COUNTERVOICE]"), std::string::npos);
    EXPECT_EQ(text.find("\n\n\n"), std::string::npos);
    std::string stored(GetBriefing(75)->Text);
    stored.erase(stored.find("\n\n[HERO_COUNTERVOICE]"), std::string_view("\n\n[HERO_COUNTERVOICE]").size());
    EXPECT_EQ(text, stored);
  }
}

TEST_F(HeroBriefingTest, PlaceholderOutsideTheCountervoiceStages) {
  Transmission t{.Stage = 12, .Text = "Before.\n\n[HERO_COUNTERVOICE]\n\nAfter."};
  EXPECT_EQ(RenderBriefingForHero(&t, "hero_adagio"), "Before.\n\nAfter.");
  Transmission start{.Stage = 52, .Text = "[HERO_COUNTERVOICE]\n\nAfter."};
  EXPECT_EQ(RenderBriefingForHero(&start, ""), "\n\nAfter.");
  Transmission plain{.Stage = 61, .Text = "Nothing to fill."};
  EXPECT_EQ(RenderBriefingForHero(&plain, "hero_adagio"), "Nothing to fill.");
  EXPECT_EQ(RenderBriefingForHero(nullptr, "hero_adagio"), "");
}

TEST_F(HeroBriefingTest, SpeakerIsTheHeroLabel) {
  std::string adagio = RenderBriefingForHero(GetBriefing(61), "hero_adagio");
  EXPECT_NE(adagio.find("ADAGIO: They're still here.\nARIA: I know.\nADAGIO: You don't know why."),
            std::string::npos);
  EXPECT_EQ(adagio.find("[HERO]"), std::string::npos);
  for (std::string_view hero : {"", "pulse", "not_a_tower"}) {
    std::string text = RenderBriefingForHero(GetBriefing(61), hero);
    EXPECT_NE(text.find("DOCTRINE: They're still here."), std::string::npos) << hero;
    EXPECT_NE(text.find("DOCTRINE: You don't know why."), std::string::npos) << hero;
  }
}

TEST_F(HeroBriefingTest, ContextLookups) {
  EXPECT_EQ(GetHeroPickConfirm("pulse"), "");
  EXPECT_EQ(GetHeroPickConfirm("hero_overture"), GetHeroNarrative(HeroPickConfirm, "hero_overture"));
  EXPECT_FALSE(GetHeroPickQuote("hero_cacophony").empty());
  EXPECT_EQ(countervoiceContextForStage(60), HeroCountervoice60);
  EXPECT_FALSE(countervoiceContextForStage(61).has_value());
  EXPECT_EQ(HeroCountervoiceLabel("hero_crescendo"), "CRESCENDO");
}

}  // namespace
}  // namespace lq::data
