// The HUD's per-frame numbers: each formatter builds its text in the scene's
// one scratch buffer and hands it to the frame's text arena, so a frame of
// changing numbers allocates nothing once the buffer has grown to its
// longest text.
#include <charconv>
#include <cstdint>
#include <string_view>

#include "internal/scenes/gameplay/hud_numbers.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/ui/text_cache_arena.h"

namespace lq::gameplay {

std::string_view Scene::frameIntText(std::string_view prefix, std::int64_t value, std::string_view suffix) {
  tc.buf.clear();
  tc.buf.append(prefix);
  appendInt(tc.buf, value);
  tc.buf.append(suffix);
  return ui::FrameString(tc.buf);
}

std::string_view Scene::frameFloatText(std::string_view prefix, double value, char format, int precision,
                                       std::string_view suffix) {
  tc.buf.clear();
  tc.buf.append(prefix);
  if (format == 'f') {
    appendFixed(tc.buf, value, precision);
  } else {
    char digits[64];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, precision);
    if (ec == std::errc()) tc.buf.append(digits, end);
  }
  tc.buf.append(suffix);
  return ui::FrameString(tc.buf);
}

std::string_view Scene::frameDesktopWaveText(std::int64_t totalWaves, bool endless) {
  tc.buf.clear();
  if (gameMode == GameMode::Endless || endless) {
    tc.buf.append("ENDLESS - WAVE ");
    appendInt(tc.buf, waveMgr.number);
  } else {
    tc.buf.append(gameMode == GameMode::Daily ? "DAILY - WAVE " : "WAVE ");
    appendInt(tc.buf, waveMgr.number);
    tc.buf.push_back('/');
    appendInt(tc.buf, totalWaves);
  }
  return ui::FrameString(tc.buf);
}

std::string_view Scene::framePhoneWaveText(bool longForm, std::int64_t totalWaves) {
  tc.buf.clear();
  tc.buf.append(longForm ? "WAVE " : "W");
  appendInt(tc.buf, waveMgr.number);
  if (gameMode != GameMode::Endless) {
    tc.buf.push_back('/');
    appendInt(tc.buf, totalWaves);
  }
  return ui::FrameString(tc.buf);
}

std::string_view Scene::frameGauntletHUDName() {
  if (gauntletDef == nullptr) return {};
  tc.buf.clear();
  tc.buf.append(gauntletDef->Name);
  tc.buf.append("  (");
  appendInt(tc.buf, gauntletLevelIndex + 1);
  tc.buf.push_back('/');
  appendInt(tc.buf, static_cast<std::int64_t>(gauntletDef->Levels.size()));
  tc.buf.push_back(')');
  return ui::FrameString(tc.buf);
}

}  // namespace lq::gameplay
