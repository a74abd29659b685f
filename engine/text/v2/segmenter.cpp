#include "engine/text/v2/segmenter.h"

#include <unicode/ubidi.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

#include <memory>

namespace engine::text {
namespace {

bool isWeak(UScriptCode s) { return s == USCRIPT_COMMON || s == USCRIPT_INHERITED || s == USCRIPT_UNKNOWN; }

hb_script_t toHB(UScriptCode s) { return hb_script_from_string(uscript_getShortName(s), -1); }

// Scripts whose characters stand upright in vertical lines.
bool isUpright(hb_script_t s) {
  switch (s) {
    case HB_SCRIPT_HAN:
    case HB_SCRIPT_HIRAGANA:
    case HB_SCRIPT_KATAKANA:
    case HB_SCRIPT_HANGUL:
    case HB_SCRIPT_BOPOMOFO:
    case HB_SCRIPT_YI:
    case HB_SCRIPT_TANGUT:
    case HB_SCRIPT_NUSHU:
    case HB_SCRIPT_KHITAN_SMALL_SCRIPT:
      return true;
    default:
      return false;
  }
}

// The script of every character, weak ones resolved to the strong script
// before them, or after them at the start of the line.
std::vector<hb_script_t> resolveScripts(std::span<const char32_t> runes, hb_script_t fallback) {
  std::vector<hb_script_t> scripts(runes.size(), HB_SCRIPT_INVALID);
  hb_script_t last = HB_SCRIPT_INVALID;
  size_t firstStrong = runes.size();
  for (size_t i = 0; i < runes.size(); ++i) {
    UErrorCode err = U_ZERO_ERROR;
    const UScriptCode s = uscript_getScript(static_cast<UChar32>(runes[i]), &err);
    if (U_SUCCESS(err) && !isWeak(s)) {
      last = toHB(s);
      if (firstStrong == runes.size()) firstStrong = i;
    }
    scripts[i] = last;
  }
  const hb_script_t lead = firstStrong < runes.size() ? scripts[firstStrong] : fallback;
  for (size_t i = 0; i < firstStrong; ++i) scripts[i] = lead;
  return scripts;
}

// The bidi embedding level of every character; empty when ICU fails, which
// leaves the whole line at the paragraph level.
std::vector<UBiDiLevel> bidiLevels(std::span<const char32_t> runes, UBiDiLevel paragraph) {
  std::vector<UChar> units;
  std::vector<int32_t> firstUnit;  // of each character
  units.reserve(runes.size());
  firstUnit.reserve(runes.size());
  for (char32_t c : runes) {
    firstUnit.push_back(static_cast<int32_t>(units.size()));
    if (c <= 0xFFFF) {
      units.push_back(static_cast<UChar>(c));
    } else {
      units.push_back(U16_LEAD(c));
      units.push_back(U16_TRAIL(c));
    }
  }
  UErrorCode err = U_ZERO_ERROR;
  std::unique_ptr<UBiDi, void (*)(UBiDi*)> bidi(ubidi_openSized(static_cast<int32_t>(units.size()), 0, &err),
                                                 ubidi_close);
  ubidi_setPara(bidi.get(), units.data(), static_cast<int32_t>(units.size()), paragraph, nullptr, &err);
  const UBiDiLevel* levels = ubidi_getLevels(bidi.get(), &err);
  if (U_FAILURE(err)) return {};
  std::vector<UBiDiLevel> out(runes.size());
  for (size_t i = 0; i < runes.size(); ++i) out[i] = levels[firstUnit[i]];
  return out;
}

}  // namespace

void segmentRunes(std::span<const char32_t> runes, Direction direction, hb_script_t fallbackScript,
                  std::vector<textRun>& runs) {
  runs.clear();
  if (runes.empty()) return;
  const std::vector<hb_script_t> scripts = resolveScripts(runes, fallbackScript);
  const bool vertical = !isHorizontal(direction);
  const UBiDiLevel paragraph = direction == DirectionHorizontalRTL ? 1 : 0;
  const std::vector<UBiDiLevel> levels = vertical ? std::vector<UBiDiLevel>{} : bidiLevels(runes, paragraph);
  const auto levelAt = [&](size_t i) { return levels.empty() ? paragraph : levels[i]; };

  for (size_t i = 0; i < runes.size();) {
    size_t end = i + 1;
    while (end < runes.size() && scripts[end] == scripts[i] && levelAt(end) == levelAt(i)) ++end;
    textRun r;
    r.start = static_cast<int32_t>(i);
    r.end = static_cast<int32_t>(end);
    r.script = scripts[i];
    r.direction.vertical = vertical;
    r.direction.sideways = vertical && !isUpright(scripts[i]);
    r.direction.rtl = !vertical && (levelAt(i) & 1) != 0;
    runs.push_back(r);
    i = end;
  }
}

}  // namespace engine::text
