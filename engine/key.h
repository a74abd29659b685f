// Keyboard keys by physical position. The names are the text forms players
// and files see ("A", "ArrowUp", "Numpad0", "Shift"); parsing ignores case
// and also takes a few older spellings ("up", "kp5", "apostrophe").
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"
#include "engine/internal/ui/key.h"

namespace engine {

// The same numbers as the engine's internal keys: 0-117 physical keys,
// 118-121 either side of a modifier.
using Key = ui::Key;
using ui::KeyA, ui::KeyB, ui::KeyC, ui::KeyD, ui::KeyE, ui::KeyF, ui::KeyG, ui::KeyH, ui::KeyI, ui::KeyJ,
    ui::KeyK, ui::KeyL, ui::KeyM, ui::KeyN, ui::KeyO, ui::KeyP, ui::KeyQ, ui::KeyR, ui::KeyS, ui::KeyT, ui::KeyU,
    ui::KeyV, ui::KeyW, ui::KeyX, ui::KeyY, ui::KeyZ, ui::KeyAltLeft, ui::KeyAltRight, ui::KeyArrowDown,
    ui::KeyArrowLeft, ui::KeyArrowRight, ui::KeyArrowUp, ui::KeyBackquote, ui::KeyBackslash, ui::KeyBackspace,
    ui::KeyBracketLeft, ui::KeyBracketRight, ui::KeyCapsLock, ui::KeyComma, ui::KeyContextMenu,
    ui::KeyControlLeft, ui::KeyControlRight, ui::KeyDelete, ui::KeyDigit0, ui::KeyDigit1, ui::KeyDigit2,
    ui::KeyDigit3, ui::KeyDigit4, ui::KeyDigit5, ui::KeyDigit6, ui::KeyDigit7, ui::KeyDigit8, ui::KeyDigit9,
    ui::KeyEnd, ui::KeyEnter, ui::KeyEqual, ui::KeyEscape, ui::KeyF1, ui::KeyF2, ui::KeyF3, ui::KeyF4, ui::KeyF5,
    ui::KeyF6, ui::KeyF7, ui::KeyF8, ui::KeyF9, ui::KeyF10, ui::KeyF11, ui::KeyF12, ui::KeyF13, ui::KeyF14,
    ui::KeyF15, ui::KeyF16, ui::KeyF17, ui::KeyF18, ui::KeyF19, ui::KeyF20, ui::KeyF21, ui::KeyF22, ui::KeyF23,
    ui::KeyF24, ui::KeyHome, ui::KeyInsert, ui::KeyIntlBackslash, ui::KeyMetaLeft, ui::KeyMetaRight, ui::KeyMinus,
    ui::KeyNumLock, ui::KeyNumpad0, ui::KeyNumpad1, ui::KeyNumpad2, ui::KeyNumpad3, ui::KeyNumpad4,
    ui::KeyNumpad5, ui::KeyNumpad6, ui::KeyNumpad7, ui::KeyNumpad8, ui::KeyNumpad9, ui::KeyNumpadAdd,
    ui::KeyNumpadDecimal, ui::KeyNumpadDivide, ui::KeyNumpadEnter, ui::KeyNumpadEqual, ui::KeyNumpadMultiply,
    ui::KeyNumpadSubtract, ui::KeyPageDown, ui::KeyPageUp, ui::KeyPause, ui::KeyPeriod, ui::KeyPrintScreen,
    ui::KeyQuote, ui::KeyScrollLock, ui::KeySemicolon, ui::KeyShiftLeft, ui::KeyShiftRight, ui::KeySlash,
    ui::KeySpace, ui::KeyTab, ui::KeyAlt, ui::KeyControl, ui::KeyShift, ui::KeyMeta;

// The bare name of keys 0-121; empty for any other value.
std::string_view KeyString(Key key);
// The key a name stands for, letter case ignored; nothing is trimmed.
std::optional<Key> keyNameToKeyCode(std::string_view name);
// The text form of a key: its bare name.
std::string MarshalText(Key key);
// Parses a key name into key; an unknown name leaves key as it was.
base::Status UnmarshalText(Key& key, std::string_view text);

}  // namespace engine
