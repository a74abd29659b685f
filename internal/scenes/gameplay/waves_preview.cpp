#include "internal/scenes/gameplay/waves_preview.h"

#include <charconv>
#include <cctype>
#include <string>


namespace lq::gameplay {

namespace {

struct rosterRow {
  std::string_view id;
  std::string_view label;
};
constexpr std::array<rosterRow, 16> kRoster = {{
    {"boss", "OVLD"},     {"flying", "AIR"},   {"harrier", "HARR"}, {"commander", "CMDR"},
    {"warden", "WRDN"},   {"mender", "MNDR"},  {"carrier", "CARR"}, {"relay", "RLAY"},
    {"shade", "SHDE"},    {"phantom", "PHTM"}, {"mirage", "MRGE"},  {"corruptor", "CRPT"},
    {"leech", "LCH"},     {"bulwark", "BWRK"}, {"hive", "HIVE"},    {"bomber", "BMBR"},
}};

// The tie-break of equal counts: the lower-cased display name, then the id.
bool nameBefore(const data::EnemyDef& a, const data::EnemyDef& b) {
  const std::string_view an = a.Name.empty() ? std::string_view(a.ID) : std::string_view(a.Name);
  const std::string_view bn = b.Name.empty() ? std::string_view(b.ID) : std::string_view(b.Name);
  const std::size_t n = std::min(an.size(), bn.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto ac = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(an[i])));
    const auto bc = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(bn[i])));
    if (ac != bc) return ac < bc;
  }
  if (an.size() != bn.size()) return an.size() < bn.size();
  return a.ID < b.ID;
}

}  // namespace

std::string_view getWaveStatusText(std::array<char, 32>& buf, std::string_view kind,
                                   std::int64_t tenths) {
  if (kind != "cooldown") return {};
  char* p = std::to_chars(buf.data(), buf.data() + buf.size() - 3, tenths / 10).ptr;
  *p++ = '.';
  *p++ = static_cast<char>('0' + (tenths - 10 * (tenths / 10)));
  *p++ = 's';
  return {buf.data(), static_cast<std::size_t>(p - buf.data())};
}

std::pair<std::int64_t, std::string_view> threatRosterRank(std::string_view id) {
  for (std::size_t i = 0; i < kRoster.size(); ++i) {
    if (kRoster[i].id == id) return {static_cast<std::int64_t>(i), kRoster[i].label};
  }
  return {-1, {}};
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
  std::array<std::pair<const data::EnemyDef*, std::int64_t>, kKinds> sums{};
  std::size_t kinds = 0;
  for (std::int64_t i = 0; i < live.Count; ++i) {
    const data::WaveDef* def = waveDef(live.Slots[i].Wave);
    if (def == nullptr) continue;
    for (const auto& g : def->Spawns) {
      if (g.Count <= 0) continue;
      const data::EnemyDef* e = data::GetEnemy(g.EnemyID);
      if (e == nullptr) continue;
      std::size_t k = 0;
      while (k < kinds && sums[k].first != e) ++k;
      if (k == kinds) {
        if (kinds == kKinds) continue;
        sums[kinds++] = {e, 0};
      }
      sums[k].second += g.Count;
    }
  }
  // Larger count first, then by name: a stable insertion sort.
  for (std::size_t i = 1; i < kinds; ++i) {
    const auto item = sums[i];
    std::size_t j = i;
    while (j > 0 && (sums[j - 1].second < item.second ||
                     (sums[j - 1].second == item.second && nameBefore(*item.first, *sums[j - 1].first)))) {
      sums[j] = sums[j - 1];
      --j;
    }
    sums[j] = item;
  }
  compLen = 0;
  for (std::size_t i = 0; i < kinds; ++i) {
    const data::EnemyDef& d = *sums[i].first;
    comp[compLen++] = {d.Name, sums[i].second, d.Shape, d.Color, d.GlowColor, d.IsFlying,
                       d.ShieldHealth > 0};
  }
}

void WavePreview::rebuildThreatIcons(std::span<const wavegen::ActiveWave> running,
                                     std::span<Enemy* const> enemies) {
  std::array<bool, kRoster.size()> seen{};
  const auto take = [&](const data::EnemyDef* d) {
    if (d == nullptr) return;
    const auto [rank, label] = threatRosterRank(d->ID);
    if (rank >= 0) seen[static_cast<std::size_t>(rank)] = true;
  };
  for (const auto& wave : running) {
    for (const auto& g : wave.WaveDef.Spawns) take(data::GetEnemy(g.EnemyID));
  }
  for (const Enemy* e : enemies) {
    if (e != nullptr && !e->Dead) take(e->Def);
  }
  // Rank order is the roster order itself.
  threatLen = 0;
  for (std::size_t r = 0; r < kRoster.size(); ++r) {
    if (!seen[r]) continue;
    const data::EnemyDef* d = data::GetEnemy(kRoster[r].id);
    if (d == nullptr) continue;
    threats[threatLen++] = {kRoster[r].id, d->Shape, d->Color, d->GlowColor, kRoster[r].label};
  }
  threatDetailsDirty = true;
}

}  // namespace lq::gameplay
