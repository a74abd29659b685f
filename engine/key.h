// Keyboard keys by physical position. The names are the text forms players
// and files see ("A", "ArrowUp", "Numpad0", "Shift"); parsing ignores case
// and also takes a few older spellings ("up", "kp5", "apostrophe").
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"

namespace engine {

// The same numbers as the engine's input layer: 0-117 physical keys in
// alphabetical order of their names, 118-121 either side of a modifier.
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

// The bare name of keys 0-121; empty for any other value.
std::string_view KeyString(Key key);
// The key a name stands for, letter case ignored; nothing is trimmed.
std::optional<Key> keyNameToKeyCode(std::string_view name);
// The text form of a key: its bare name.
std::string MarshalText(Key key);
// Parses a key name into key; an unknown name leaves key as it was.
base::Status UnmarshalText(Key& key, std::string_view text);

}  // namespace engine
