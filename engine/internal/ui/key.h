// Keyboard keys by physical position, independent of the keyboard layout.
// Codes 0-117 are physical keys in alphabetical order of their names; 118-121
// stand for either side of a modifier. The public engine::Key has the same
// numbers.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine::ui {

enum Key : int {
  KeyA, KeyB, KeyC, KeyD, KeyE, KeyF, KeyG, KeyH, KeyI, KeyJ, KeyK, KeyL, KeyM,
  KeyN, KeyO, KeyP, KeyQ, KeyR, KeyS, KeyT, KeyU, KeyV, KeyW, KeyX, KeyY, KeyZ,
  KeyAltLeft, KeyAltRight, KeyArrowDown, KeyArrowLeft, KeyArrowRight, KeyArrowUp,
  KeyBackquote, KeyBackslash, KeyBackspace, KeyBracketLeft, KeyBracketRight,
  KeyCapsLock, KeyComma, KeyContextMenu, KeyControlLeft, KeyControlRight, KeyDelete,
  KeyDigit0, KeyDigit1, KeyDigit2, KeyDigit3, KeyDigit4, KeyDigit5, KeyDigit6,
  KeyDigit7, KeyDigit8, KeyDigit9, KeyEnd, KeyEnter, KeyEqual, KeyEscape,
  KeyF1, KeyF2, KeyF3, KeyF4, KeyF5, KeyF6, KeyF7, KeyF8, KeyF9, KeyF10, KeyF11,
  KeyF12, KeyF13, KeyF14, KeyF15, KeyF16, KeyF17, KeyF18, KeyF19, KeyF20, KeyF21,
  KeyF22, KeyF23, KeyF24, KeyHome, KeyInsert, KeyIntlBackslash, KeyMetaLeft,
  KeyMetaRight, KeyMinus, KeyNumLock, KeyNumpad0, KeyNumpad1, KeyNumpad2,
  KeyNumpad3, KeyNumpad4, KeyNumpad5, KeyNumpad6, KeyNumpad7, KeyNumpad8,
  KeyNumpad9, KeyNumpadAdd, KeyNumpadDecimal, KeyNumpadDivide, KeyNumpadEnter,
  KeyNumpadEqual, KeyNumpadMultiply, KeyNumpadSubtract, KeyPageDown, KeyPageUp,
  KeyPause, KeyPeriod, KeyPrintScreen, KeyQuote, KeyScrollLock, KeySemicolon,
  KeyShiftLeft, KeyShiftRight, KeySlash, KeySpace, KeyTab,
  KeyAlt, KeyControl, KeyShift, KeyMeta,
};

inline constexpr int kPhysicalKeyCount = 118;  // 0..117
inline constexpr int kKeyCount = 122;          // 0..121, combined keys included

// The bare names of keys 0-121 ("A", "ArrowUp", "Numpad0", "Meta").
extern const std::array<std::string_view, kKeyCount> kKeyNames;

// "KeyA" for physical keys, "Key(118)" for anything else.
std::string String(Key key);

// The window layer's (GLFW) code of a physical key; none for combined keys
// and values outside the table.
std::optional<int> glfwKeyCode(Key key);
// The key of a window-layer code; none for codes outside the table (media
// keys and the like).
std::optional<Key> keyFromGLFWKeyCode(int code);

}  // namespace engine::ui
