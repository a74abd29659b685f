#include "engine/key.h"

#include <array>
#include <cctype>

#include "engine/internal/ui/key.h"

namespace engine {

// Both layers number the keys alike, so a key crosses between them as it is.
#define LQ_SAME_KEY(k) static_assert(static_cast<int>(k) == static_cast<int>(ui::k));
LQ_SAME_KEY(KeyA) LQ_SAME_KEY(KeyB) LQ_SAME_KEY(KeyC) LQ_SAME_KEY(KeyD) LQ_SAME_KEY(KeyE) LQ_SAME_KEY(KeyF)
LQ_SAME_KEY(KeyG) LQ_SAME_KEY(KeyH) LQ_SAME_KEY(KeyI) LQ_SAME_KEY(KeyJ) LQ_SAME_KEY(KeyK) LQ_SAME_KEY(KeyL)
LQ_SAME_KEY(KeyM) LQ_SAME_KEY(KeyN) LQ_SAME_KEY(KeyO) LQ_SAME_KEY(KeyP) LQ_SAME_KEY(KeyQ) LQ_SAME_KEY(KeyR)
LQ_SAME_KEY(KeyS) LQ_SAME_KEY(KeyT) LQ_SAME_KEY(KeyU) LQ_SAME_KEY(KeyV) LQ_SAME_KEY(KeyW) LQ_SAME_KEY(KeyX)
LQ_SAME_KEY(KeyY) LQ_SAME_KEY(KeyZ) LQ_SAME_KEY(KeyAltLeft) LQ_SAME_KEY(KeyAltRight) LQ_SAME_KEY(KeyArrowDown)
LQ_SAME_KEY(KeyArrowLeft) LQ_SAME_KEY(KeyArrowRight) LQ_SAME_KEY(KeyArrowUp) LQ_SAME_KEY(KeyBackquote)
LQ_SAME_KEY(KeyBackslash) LQ_SAME_KEY(KeyBackspace) LQ_SAME_KEY(KeyBracketLeft) LQ_SAME_KEY(KeyBracketRight)
LQ_SAME_KEY(KeyCapsLock) LQ_SAME_KEY(KeyComma) LQ_SAME_KEY(KeyContextMenu) LQ_SAME_KEY(KeyControlLeft)
LQ_SAME_KEY(KeyControlRight) LQ_SAME_KEY(KeyDelete) LQ_SAME_KEY(KeyDigit0) LQ_SAME_KEY(KeyDigit1)
LQ_SAME_KEY(KeyDigit2) LQ_SAME_KEY(KeyDigit3) LQ_SAME_KEY(KeyDigit4) LQ_SAME_KEY(KeyDigit5) LQ_SAME_KEY(KeyDigit6)
LQ_SAME_KEY(KeyDigit7) LQ_SAME_KEY(KeyDigit8) LQ_SAME_KEY(KeyDigit9) LQ_SAME_KEY(KeyEnd) LQ_SAME_KEY(KeyEnter)
LQ_SAME_KEY(KeyEqual) LQ_SAME_KEY(KeyEscape) LQ_SAME_KEY(KeyF1) LQ_SAME_KEY(KeyF2) LQ_SAME_KEY(KeyF3)
LQ_SAME_KEY(KeyF4) LQ_SAME_KEY(KeyF5) LQ_SAME_KEY(KeyF6) LQ_SAME_KEY(KeyF7) LQ_SAME_KEY(KeyF8) LQ_SAME_KEY(KeyF9)
LQ_SAME_KEY(KeyF10) LQ_SAME_KEY(KeyF11) LQ_SAME_KEY(KeyF12) LQ_SAME_KEY(KeyF13) LQ_SAME_KEY(KeyF14)
LQ_SAME_KEY(KeyF15) LQ_SAME_KEY(KeyF16) LQ_SAME_KEY(KeyF17) LQ_SAME_KEY(KeyF18) LQ_SAME_KEY(KeyF19)
LQ_SAME_KEY(KeyF20) LQ_SAME_KEY(KeyF21) LQ_SAME_KEY(KeyF22) LQ_SAME_KEY(KeyF23) LQ_SAME_KEY(KeyF24)
LQ_SAME_KEY(KeyHome) LQ_SAME_KEY(KeyInsert) LQ_SAME_KEY(KeyIntlBackslash) LQ_SAME_KEY(KeyMetaLeft)
LQ_SAME_KEY(KeyMetaRight) LQ_SAME_KEY(KeyMinus) LQ_SAME_KEY(KeyNumLock) LQ_SAME_KEY(KeyNumpad0)
LQ_SAME_KEY(KeyNumpad1) LQ_SAME_KEY(KeyNumpad2) LQ_SAME_KEY(KeyNumpad3) LQ_SAME_KEY(KeyNumpad4)
LQ_SAME_KEY(KeyNumpad5) LQ_SAME_KEY(KeyNumpad6) LQ_SAME_KEY(KeyNumpad7) LQ_SAME_KEY(KeyNumpad8)
LQ_SAME_KEY(KeyNumpad9) LQ_SAME_KEY(KeyNumpadAdd) LQ_SAME_KEY(KeyNumpadDecimal) LQ_SAME_KEY(KeyNumpadDivide)
LQ_SAME_KEY(KeyNumpadEnter) LQ_SAME_KEY(KeyNumpadEqual) LQ_SAME_KEY(KeyNumpadMultiply) LQ_SAME_KEY(KeyNumpadSubtract)
LQ_SAME_KEY(KeyPageDown) LQ_SAME_KEY(KeyPageUp) LQ_SAME_KEY(KeyPause) LQ_SAME_KEY(KeyPeriod)
LQ_SAME_KEY(KeyPrintScreen) LQ_SAME_KEY(KeyQuote) LQ_SAME_KEY(KeyScrollLock) LQ_SAME_KEY(KeySemicolon)
LQ_SAME_KEY(KeyShiftLeft) LQ_SAME_KEY(KeyShiftRight) LQ_SAME_KEY(KeySlash) LQ_SAME_KEY(KeySpace) LQ_SAME_KEY(KeyTab)
LQ_SAME_KEY(KeyAlt) LQ_SAME_KEY(KeyControl) LQ_SAME_KEY(KeyShift) LQ_SAME_KEY(KeyMeta)
#undef LQ_SAME_KEY
static_assert(KeyMeta + 1 == ui::kKeyCount);

namespace {

struct alias {
  std::string_view name;
  Key key;
};

// Older spellings accepted beside the bare names.
constexpr std::array<alias, 36> kAliases = {{
    {"0", KeyDigit0},
    {"1", KeyDigit1},
    {"2", KeyDigit2},
    {"3", KeyDigit3},
    {"4", KeyDigit4},
    {"5", KeyDigit5},
    {"6", KeyDigit6},
    {"7", KeyDigit7},
    {"8", KeyDigit8},
    {"9", KeyDigit9},
    {"up", KeyArrowUp},
    {"down", KeyArrowDown},
    {"left", KeyArrowLeft},
    {"right", KeyArrowRight},
    {"kp0", KeyNumpad0},
    {"kp1", KeyNumpad1},
    {"kp2", KeyNumpad2},
    {"kp3", KeyNumpad3},
    {"kp4", KeyNumpad4},
    {"kp5", KeyNumpad5},
    {"kp6", KeyNumpad6},
    {"kp7", KeyNumpad7},
    {"kp8", KeyNumpad8},
    {"kp9", KeyNumpad9},
    {"kpadd", KeyNumpadAdd},
    {"kpdecimal", KeyNumpadDecimal},
    {"kpdivide", KeyNumpadDivide},
    {"kpenter", KeyNumpadEnter},
    {"kpequal", KeyNumpadEqual},
    {"kpmultiply", KeyNumpadMultiply},
    {"kpsubtract", KeyNumpadSubtract},
    {"graveaccent", KeyBackquote},
    {"apostrophe", KeyQuote},
    {"leftbracket", KeyBracketLeft},
    {"rightbracket", KeyBracketRight},
    {"menu", KeyContextMenu},
}};

bool equalsIgnoringCase(std::string_view lowered, std::string_view name) {
  if (lowered.size() != name.size()) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    if (lowered[i] != std::tolower(static_cast<unsigned char>(name[i]))) return false;
  }
  return true;
}

}  // namespace

std::string_view KeyString(Key key) {
  if (key < 0 || key >= ui::kKeyCount) return {};
  return ui::kKeyNames[key];
}

std::optional<Key> keyNameToKeyCode(std::string_view name) {
  // Key names are ASCII; a name with other letters matches nothing whatever
  // its case.
  std::string lowered(name);
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (int k = 0; k < ui::kKeyCount; ++k) {
    if (equalsIgnoringCase(lowered, ui::kKeyNames[k])) return static_cast<Key>(k);
  }
  for (const alias& a : kAliases) {
    if (lowered == a.name) return a.key;
  }
  return std::nullopt;
}

std::string MarshalText(Key key) { return std::string(KeyString(key)); }

base::Status UnmarshalText(Key& key, std::string_view text) {
  std::optional<Key> k = keyNameToKeyCode(text);
  if (!k) return base::Failf("engine: unexpected key name: {}", text);
  key = *k;
  return {};
}

}  // namespace engine
