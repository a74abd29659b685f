#include "internal/scenes/gameplay/waves_preview.h"

#include <algorithm>
#include <string>

#include "internal/data/enemy_intro.h"
#include "internal/scenes/gameplay/hud_numbers.h"
#include "internal/scenes/gameplay/package_tables.h"

namespace lq::gameplay {

namespace {

bool previewBefore(const wavePreviewCount& a, const wavePreviewCount& b) {
  if (a.count != b.count) return a.count > b.count;
  const std::string_view an = wavePreviewEnemySortName(a.id), bn = wavePreviewEnemySortName(b.id);
  if (an != bn) return an < bn;
  return a.id < b.id;
}

}  // namespace

void sortWavePreviewEnemyIDs(std::span<wavePreviewCount> kinds) {
  for (std::size_t i = 1; i < kinds.size(); ++i) {
    const wavePreviewCount item = kinds[i];
    std::size_t j = i;
    for (; j > 0 && previewBefore(item, kinds[j - 1]); --j) kinds[j] = kinds[j - 1];
    kinds[j] = item;
  }
}

bool wavePreviewEntryFor(const wavePreviewCount& kind, wavePreviewEntry& entry) {
  const data::EnemyDef* d = data::GetEnemy(kind.id);
  if (d == nullptr) return false;
  entry = {d->Name, kind.count, d->Shape, d->Color, d->GlowColor, d->IsFlying, d->ShieldHealth > 0};
  return true;
}

std::string_view getWaveStatusText(std::array<char, 32>& buf, std::string_view kind,
                                   std::int64_t tenths) {
  if (kind != "cooldown") return {};
  const decimalDigits whole(tenths / 10);
  char* p = std::copy_n(whole.text, std::min(whole.len, buf.size() - 3), buf.data());
  *p++ = '.';
  *p++ = static_cast<char>('0' + (tenths - 10 * (tenths / 10)));
  *p++ = 's';
  return {buf.data(), static_cast<std::size_t>(p - buf.data())};
}

void WavePreview::rebuildCurrentWaveComp(const WavePipDisplay& live, std::int64_t wavesTotal,
                                         const WaveLookup& waveDef) {
  bool same = sigValid && sigCount == live.Count && sigWaves == wavesTotal;
  for (std::int64_t i = 0; same && i < live.Count; ++i) same = sig[i] == live.Slots[i].Wave;
  if (same) return;
  sigValid = true;
  sigCount = live.Count;
  sigWaves = wavesTotal;
  for (std::int64_t i = 0; i < live.Count; ++i) sig[i] = live.Slots[i].Wave;

  // Sum the full authored size of each wave in flight, by kind.
  std::array<wavePreviewCount, kKinds> sums{};
  std::size_t kinds = 0;
  for (std::int64_t i = 0; i < live.Count; ++i) {
    const data::WaveDef* def = waveDef(live.Slots[i].Wave);
    if (def == nullptr) continue;
    for (const auto& g : def->Spawns) {
      if (g.Count <= 0) continue;
      const data::EnemyDef* e = data::GetEnemy(g.EnemyID);
      if (e == nullptr) continue;
      std::size_t k = 0;
      while (k < kinds && sums[k].id != e->ID) ++k;
      if (k == kinds) {
        if (kinds == kKinds) continue;
        sums[kinds++] = {e->ID, 0};
      }
      sums[k].count += g.Count;
    }
  }
  sortWavePreviewEnemyIDs(std::span(sums.data(), kinds));
  compLen = 0;
  for (std::size_t i = 0; i < kinds; ++i) {
    if (wavePreviewEntryFor(sums[i], comp[compLen])) ++compLen;
  }
}

void WavePreview::rebuildThreatIcons(std::span<const wavegen::ActiveWave> running,
                                     std::span<Enemy* const> enemies) {
  std::array<bool, supportAlertEnemyIDs.size()> seen{};
  const auto take = [&](std::string_view id) {
    std::int64_t rank = supportAlertOrder(id);
    if (rank >= 0) seen[static_cast<std::size_t>(rank)] = true;
  };
  for (const auto& wave : running) {
    for (const auto& g : wave.WaveDef.Spawns) take(g.EnemyID.view());
  }
  for (const Enemy* e : enemies) {
    if (e != nullptr && !e->Dead && e->Def != nullptr) take(e->Def->ID);
  }
  // The roster order is the alert order itself.
  threatLen = 0;
  for (std::size_t r = 0; r < supportAlertEnemyIDs.size(); ++r) {
    if (!seen[r]) continue;
    const data::EnemyIntroDef* intro = data::GetEnemyIntro(supportAlertEnemyIDs[r]);
    const data::EnemyDef* d = data::GetEnemy(supportAlertEnemyIDs[r]);
    if (intro == nullptr || !intro->ShowInRoster || d == nullptr) continue;
    threats[threatLen++] = {supportAlertEnemyIDs[r], d->Shape, d->Color, d->GlowColor, intro->RosterLabel};
  }
  threatDetailsDirty = true;
}

}  // namespace lq::gameplay
