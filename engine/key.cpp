#include "engine/key.h"

#include <array>
#include <cctype>

namespace engine {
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
