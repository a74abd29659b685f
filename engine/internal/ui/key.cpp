#include "engine/internal/ui/key.h"

#include <GLFW/glfw3.h>

#include <fmt/format.h>

namespace engine::ui {

const std::array<std::string_view, kKeyCount> kKeyNames = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "AltLeft", "AltRight", "ArrowDown", "ArrowLeft", "ArrowRight", "ArrowUp",
    "Backquote", "Backslash", "Backspace", "BracketLeft", "BracketRight",
    "CapsLock", "Comma", "ContextMenu", "ControlLeft", "ControlRight", "Delete",
    "Digit0", "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6",
    "Digit7", "Digit8", "Digit9", "End", "Enter", "Equal", "Escape",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11",
    "F12", "F13", "F14", "F15", "F16", "F17", "F18", "F19", "F20", "F21",
    "F22", "F23", "F24", "Home", "Insert", "IntlBackslash", "MetaLeft",
    "MetaRight", "Minus", "NumLock", "Numpad0", "Numpad1", "Numpad2",
    "Numpad3", "Numpad4", "Numpad5", "Numpad6", "Numpad7", "Numpad8",
    "Numpad9", "NumpadAdd", "NumpadDecimal", "NumpadDivide", "NumpadEnter",
    "NumpadEqual", "NumpadMultiply", "NumpadSubtract", "PageDown", "PageUp",
    "Pause", "Period", "PrintScreen", "Quote", "ScrollLock", "Semicolon",
    "ShiftLeft", "ShiftRight", "Slash", "Space", "Tab",
    "Alt", "Control", "Shift", "Meta",
};

namespace {

// GLFW's key code for each physical key, in key order.
constexpr std::array<int, kPhysicalKeyCount> kGLFWKeyCodes = [] {
  std::array<int, kPhysicalKeyCount> c{};
  for (int i = 0; i < 26; ++i) c[KeyA + i] = GLFW_KEY_A + i;
  c[KeyAltLeft] = GLFW_KEY_LEFT_ALT;
  c[KeyAltRight] = GLFW_KEY_RIGHT_ALT;
  c[KeyArrowDown] = GLFW_KEY_DOWN;
  c[KeyArrowLeft] = GLFW_KEY_LEFT;
  c[KeyArrowRight] = GLFW_KEY_RIGHT;
  c[KeyArrowUp] = GLFW_KEY_UP;
  c[KeyBackquote] = GLFW_KEY_GRAVE_ACCENT;
  c[KeyBackslash] = GLFW_KEY_BACKSLASH;
  c[KeyBackspace] = GLFW_KEY_BACKSPACE;
  c[KeyBracketLeft] = GLFW_KEY_LEFT_BRACKET;
  c[KeyBracketRight] = GLFW_KEY_RIGHT_BRACKET;
  c[KeyCapsLock] = GLFW_KEY_CAPS_LOCK;
  c[KeyComma] = GLFW_KEY_COMMA;
  c[KeyContextMenu] = GLFW_KEY_MENU;
  c[KeyControlLeft] = GLFW_KEY_LEFT_CONTROL;
  c[KeyControlRight] = GLFW_KEY_RIGHT_CONTROL;
  c[KeyDelete] = GLFW_KEY_DELETE;
  for (int i = 0; i < 10; ++i) c[KeyDigit0 + i] = GLFW_KEY_0 + i;
  c[KeyEnd] = GLFW_KEY_END;
  c[KeyEnter] = GLFW_KEY_ENTER;
  c[KeyEqual] = GLFW_KEY_EQUAL;
  c[KeyEscape] = GLFW_KEY_ESCAPE;
  for (int i = 0; i < 24; ++i) c[KeyF1 + i] = GLFW_KEY_F1 + i;
  c[KeyHome] = GLFW_KEY_HOME;
  c[KeyInsert] = GLFW_KEY_INSERT;
  c[KeyIntlBackslash] = GLFW_KEY_WORLD_1;
  c[KeyMetaLeft] = GLFW_KEY_LEFT_SUPER;
  c[KeyMetaRight] = GLFW_KEY_RIGHT_SUPER;
  c[KeyMinus] = GLFW_KEY_MINUS;
  c[KeyNumLock] = GLFW_KEY_NUM_LOCK;
  for (int i = 0; i < 10; ++i) c[KeyNumpad0 + i] = GLFW_KEY_KP_0 + i;
  c[KeyNumpadAdd] = GLFW_KEY_KP_ADD;
  c[KeyNumpadDecimal] = GLFW_KEY_KP_DECIMAL;
  c[KeyNumpadDivide] = GLFW_KEY_KP_DIVIDE;
  c[KeyNumpadEnter] = GLFW_KEY_KP_ENTER;
  c[KeyNumpadEqual] = GLFW_KEY_KP_EQUAL;
  c[KeyNumpadMultiply] = GLFW_KEY_KP_MULTIPLY;
  c[KeyNumpadSubtract] = GLFW_KEY_KP_SUBTRACT;
  c[KeyPageDown] = GLFW_KEY_PAGE_DOWN;
  c[KeyPageUp] = GLFW_KEY_PAGE_UP;
  c[KeyPause] = GLFW_KEY_PAUSE;
  c[KeyPeriod] = GLFW_KEY_PERIOD;
  c[KeyPrintScreen] = GLFW_KEY_PRINT_SCREEN;
  c[KeyQuote] = GLFW_KEY_APOSTROPHE;
  c[KeyScrollLock] = GLFW_KEY_SCROLL_LOCK;
  c[KeySemicolon] = GLFW_KEY_SEMICOLON;
  c[KeyShiftLeft] = GLFW_KEY_LEFT_SHIFT;
  c[KeyShiftRight] = GLFW_KEY_RIGHT_SHIFT;
  c[KeySlash] = GLFW_KEY_SLASH;
  c[KeySpace] = GLFW_KEY_SPACE;
  c[KeyTab] = GLFW_KEY_TAB;
  return c;
}();

// The reverse table; -1 where no key has the code.
constexpr std::array<int, GLFW_KEY_LAST + 1> kKeysByGLFWCode = [] {
  std::array<int, GLFW_KEY_LAST + 1> k{};
  for (int& v : k) v = -1;
  for (int key = 0; key < kPhysicalKeyCount; ++key) k[kGLFWKeyCodes[key]] = key;
  return k;
}();

}  // namespace

std::string String(Key key) {
  if (key >= 0 && key < kPhysicalKeyCount) return fmt::format("Key{}", kKeyNames[key]);
  return fmt::format("Key({})", static_cast<int>(key));
}

std::optional<int> glfwKeyCode(Key key) {
  if (key < 0 || key >= kPhysicalKeyCount) return std::nullopt;
  return kGLFWKeyCodes[key];
}

std::optional<Key> keyFromGLFWKeyCode(int code) {
  if (code < 0 || code > GLFW_KEY_LAST || kKeysByGLFWCode[code] < 0) return std::nullopt;
  return static_cast<Key>(kKeysByGLFWCode[code]);
}

}  // namespace engine::ui
