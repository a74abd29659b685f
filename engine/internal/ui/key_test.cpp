#include "engine/internal/ui/key.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

namespace engine::ui {
namespace {

TEST(KeyTest, StringNamesPhysicalKeysOnly) {
  struct Case {
    int key;
    const char* text;
  };
  for (const Case& c : {Case{KeyA, "KeyA"}, Case{KeyArrowUp, "KeyArrowUp"}, Case{KeyTab, "KeyTab"},
                        Case{KeyNumpad0, "KeyNumpad0"}, Case{KeyAlt, "Key(118)"}, Case{KeyMeta, "Key(121)"},
                        Case{-1, "Key(-1)"}, Case{122, "Key(122)"}}) {
    EXPECT_EQ(String(static_cast<Key>(c.key)), c.text) << c.key;
  }
}

TEST(KeyTest, NumberingFollowsTheNames) {
  EXPECT_EQ(kKeyNames[KeyZ], "Z");
  EXPECT_EQ(kKeyNames[KeyDigit9], "Digit9");
  EXPECT_EQ(kKeyNames[KeyF24], "F24");
  EXPECT_EQ(kKeyNames[KeyNumpadSubtract], "NumpadSubtract");
  EXPECT_EQ(kKeyNames[KeyTab], "Tab");
  EXPECT_EQ(static_cast<int>(KeyTab), 117);
  EXPECT_EQ(static_cast<int>(KeyMeta), 121);
}

TEST(KeyTest, WindowLayerCodesBothWays) {
  struct Case {
    Key key;
    int code;
  };
  for (const Case& c : {Case{KeyA, GLFW_KEY_A}, Case{KeyIntlBackslash, 161}, Case{KeyContextMenu, 348},
                        Case{KeyNumpadEnter, 335}, Case{KeyQuote, 39}, Case{KeyF24, 313}, Case{KeyShiftRight, 344}}) {
    EXPECT_EQ(glfwKeyCode(c.key), c.code) << kKeyNames[c.key];
    EXPECT_EQ(keyFromGLFWKeyCode(c.code), c.key) << c.code;
  }
  for (int key = 0; key < kPhysicalKeyCount; ++key) {
    std::optional<int> code = glfwKeyCode(static_cast<Key>(key));
    ASSERT_TRUE(code.has_value()) << key;
    EXPECT_EQ(keyFromGLFWKeyCode(*code), static_cast<Key>(key));
  }
  EXPECT_FALSE(glfwKeyCode(KeyShift).has_value());
  EXPECT_FALSE(glfwKeyCode(static_cast<Key>(-1)).has_value());
  EXPECT_FALSE(keyFromGLFWKeyCode(GLFW_KEY_UNKNOWN).has_value());
  EXPECT_FALSE(keyFromGLFWKeyCode(GLFW_KEY_WORLD_2).has_value());  // not a key here
  EXPECT_FALSE(keyFromGLFWKeyCode(100000).has_value());
}

}  // namespace
}  // namespace engine::ui
