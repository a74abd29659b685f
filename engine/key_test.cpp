#include "engine/key.h"

#include <gtest/gtest.h>

#include "engine/internal/ui/key.h"

namespace engine {
namespace {

TEST(KeyNameTest, BareNames) {
  struct Case {
    int key;
    const char* name;
  };
  for (const Case& c : {Case{KeyA, "A"}, Case{KeyArrowUp, "ArrowUp"}, Case{KeyNumpad0, "Numpad0"},
                        Case{KeyAlt, "Alt"}, Case{KeyMeta, "Meta"}, Case{KeyTab, "Tab"}, Case{122, ""},
                        Case{-1, ""}}) {
    EXPECT_EQ(KeyString(static_cast<Key>(c.key)), c.name) << c.key;
    EXPECT_EQ(MarshalText(static_cast<Key>(c.key)), c.name) << c.key;
  }
}

TEST(KeyNameTest, Parsing) {
  struct Case {
    const char* name;
    std::optional<Key> key;
  };
  for (const Case& c : {
           Case{"space", KeySpace},
           Case{"SpAcE", KeySpace},
           Case{"Up", KeyArrowUp},
           Case{"5", KeyDigit5},
           Case{"KP5", KeyNumpad5},
           Case{"kpEnter", KeyNumpadEnter},
           Case{"F12", KeyF12},
           Case{"f12", KeyF12},
           Case{"graveaccent", KeyBackquote},
           Case{"APOSTROPHE", KeyQuote},
           Case{"menu", KeyContextMenu},
           Case{"shift", KeyShift},
           Case{"ArrowLeft", KeyArrowLeft},
           Case{"grave", std::nullopt},
           Case{" space", std::nullopt},
           Case{"KeyA", std::nullopt},
           Case{"", std::nullopt},
           Case{"\xc3\x84", std::nullopt},
       }) {
    EXPECT_EQ(keyNameToKeyCode(c.name), c.key) << c.name;
  }
}

TEST(KeyNameTest, EveryKeyRoundTrips) {
  for (int k = 0; k < ui::kKeyCount; ++k) {
    Key parsed = KeyA;
    ASSERT_TRUE(UnmarshalText(parsed, MarshalText(static_cast<Key>(k)))) << k;
    EXPECT_EQ(parsed, static_cast<Key>(k));
  }
}

TEST(KeyNameTest, UnknownNameLeavesTheKey) {
  Key k = KeyZ;
  base::Status s = UnmarshalText(k, "foo");
  ASSERT_FALSE(s);
  EXPECT_EQ(s.error().Text(), "engine: unexpected key name: foo");
  EXPECT_EQ(k, KeyZ);
}

}  // namespace
}  // namespace engine
