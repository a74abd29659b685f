#include "engine/text/v2/language.h"

#include <gtest/gtest.h>

namespace engine::text {
namespace {

TEST(ScriptTest, ParsesFourLetterCodesIntoCanonicalCase) {
  struct Case {
    std::string_view in, out;
  };
  for (const Case& c : {Case{"Latn", "Latn"}, Case{"latn", "Latn"}, Case{"ARAB", "Arab"}, Case{"Jpan", "Jpan"},
                        Case{"Zzzz", "Zzzz"}}) {
    auto s = Script::Parse(c.in);
    ASSERT_TRUE(s) << c.in;
    EXPECT_TRUE(s->IsSet());
    EXPECT_EQ(s->String(), c.out);
  }
}

TEST(ScriptTest, RefusesWhatIsNotAScriptCode) {
  for (std::string_view in : {"", "Lat", "Latin", "Qwzx", "12ab"}) {
    auto s = Script::Parse(in);
    ASSERT_FALSE(s) << in;
    EXPECT_NE(s.error().Text().find("text: unknown script code"), std::string::npos);
  }
}

TEST(ScriptTest, ZeroValueIsUnsetAndReadsZzzz) {
  EXPECT_FALSE(Script{}.IsSet());
  EXPECT_EQ(Script{}.String(), "Zzzz");
}

TEST(LanguageTest, CanonicalisesTags) {
  struct Case {
    std::string_view in, out;
  };
  for (const Case& c : {Case{"en", "en"}, Case{"EN-us", "en-US"}, Case{"zh-hant-tw", "zh-Hant-TW"},
                        Case{"und", "und"}}) {
    auto l = Language::Parse(c.in);
    ASSERT_TRUE(l) << c.in;
    EXPECT_EQ(l->String(), c.out);
  }
  EXPECT_EQ(*Language::Parse("und"), Language{});
}

TEST(LanguageTest, RefusesMalformedTags) {
  for (std::string_view in : {"", "e", "en-", "toolongtag-x", "en_US!"}) EXPECT_FALSE(Language::Parse(in)) << in;
}

TEST(LanguageTest, LikelyScriptComesFromTheLikelySubtags) {
  struct Case {
    std::string_view tag, script;
  };
  for (const Case& c : {Case{"en", "Latn"}, Case{"ar", "Arab"}, Case{"ja", "Jpan"}, Case{"ru", "Cyrl"},
                        Case{"zh-TW", "Hant"}}) {
    EXPECT_EQ(Language::Parse(c.tag)->LikelyScript().String(), c.script) << c.tag;
  }
  EXPECT_FALSE(Language{}.LikelyScript().IsSet());
}

}  // namespace
}  // namespace engine::text
