// The report's texts that are fixed once the encounter is over, built once
// into the text cache, and the number formats the report writes with.
#include "internal/scenes/gameplay/endscreen_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "internal/data/enemies.h"
#include "internal/data/levels.h"
#include "internal/data/waves.h"
#include "internal/scenes/gameplay/hud_numbers.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/ui/text_cache_arena.h"

namespace lq::gameplay {

void appendLargeNumber(std::string& out, double v) {
  if (v >= 1'000'000) {
    appendFixed(out, v / 1'000'000, 1);
    out += 'M';
  } else if (v >= 1'000) {
    appendFixed(out, v / 1'000, 1);
    out += 'K';
  } else if (std::isnan(v)) {
    out += "NaN";
  } else {
    appendFixed(out, v, 0);
  }
}

void appendDuration(std::string& out, double seconds) {
  if (!(seconds > 0)) seconds = 0;
  const auto whole = static_cast<std::int64_t>(std::min(seconds, 9.2e18));
  const std::int64_t m = whole / 60, s = whole % 60;
  if (m < 10) out += '0';
  appendInt(out, m);
  out += ':';
  if (s < 10) out += '0';
  appendInt(out, s);
}

std::string_view Scene::frameLargeNumberText(double v, std::string_view suffix) {
  tc.buf.clear();
  appendLargeNumber(tc.buf, v);
  tc.buf.append(suffix);
  return ui::FrameString(tc.buf);
}

std::string_view Scene::endScreenText(std::string_view key) const {
  for (const endScreenTextEntry& e : endScreen.cachedText) {
    if (e.key() == key) return e.text();
  }
  return {};
}

// Built once, when the result is decided: the run time and the preview of
// the next campaign stage, in the entries' own room and the scratch buffer,
// so that deciding the result allocates nothing. The maze maps are not in
// this game's catalogue, so no maze preview is built.
void Scene::buildEndScreenTextCache() {
  auto& cache = endScreen.cachedText;
  cache.clear();
  auto put = [&](std::string_view key) {
    if (cache.size() < cache.capacity()) cache.emplace_back().set(key, tc.buf);
  };
  tc.buf.clear();
  appendDuration(tc.buf, levelElapsedTime);
  put("duration");
  const std::int64_t n = levelNum + 1;
  if (n > data::TotalLevels()) return;
  const data::LevelDef& def = data::GetLevel(n);
  tc.buf = "WAVES: ";
  appendInt(tc.buf, static_cast<std::int64_t>(data::GetLevelWaves(n).size()));
  tc.buf += "   |   DIFFICULTY: ";
  appendFixed(tc.buf, def.DifficultyMult, 1);
  tc.buf += 'x';
  put("preview_stats");
  tc.buf = "STAGE ";
  appendInt(tc.buf, n);
  tc.buf += ": ";
  tc.buf += def.Name;
  put("preview_name");
  const auto types = static_cast<std::int64_t>(endScreen.previewEnemyDefs.size());
  char key[24] = "preview_more_";
  for (std::int64_t k = 1; k < types; ++k) {
    auto [end, ec] = std::to_chars(key + 13, key + sizeof key, k);
    tc.buf = "+";
    appendInt(tc.buf, types - k);
    put(std::string_view(key, static_cast<std::size_t>(end - key)));
  }
}

// The next stage's enemy types, looked up when the encounter is prepared.
void Scene::prepareEndScreenPreview() {
  auto& defs = endScreen.previewEnemyDefs;
  defs.clear();
  const std::int64_t n = levelNum + 1;
  if (n > data::TotalLevels()) return;
  for (const data::EnemyID& id : data::GetLevelEnemyTypes(n)) defs.push_back(data::GetEnemy(id));
}

}  // namespace lq::gameplay
