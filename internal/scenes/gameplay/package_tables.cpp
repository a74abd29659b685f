#include "internal/scenes/gameplay/package_tables.h"

#include <algorithm>
#include <string>
#include <vector>

#include "absl/container/flat_hash_map.h"
#include "internal/data/enemies.h"
#include "internal/data/enemy_intro.h"
#include "internal/data/levels.h"
#include "internal/data/synergies.h"
#include "internal/data/synergy_lines.h"
#include "internal/data/towers.h"
#include "internal/scenes/gameplay/hud_numbers.h"

namespace lq::gameplay {

namespace {

constexpr std::array<std::string_view, 7> kHeatTierWords = {"COOL",     "WARM",     "RISING", "HOT",
                                                            "CRITICAL", "MELTDOWN", "REDLINE"};

struct packageTables {
  absl::flat_hash_map<std::string_view, std::string> threatCounterHints;
  absl::flat_hash_map<std::string_view, std::string> enemySortNames;
  std::vector<std::string> threatOverflowLabels;
  std::vector<std::string> stageLabels;
  std::vector<std::string> mazeLabels;
  std::vector<std::string> percentLabels;
  std::vector<std::string> rogueHeatLabels;
  std::vector<std::string> rogueHeatTierLabels;
  absl::flat_hash_map<std::string_view, std::array<std::string, 4>> towerLevelNames;
  std::array<engine::RGBA, 16> equalizerColors{};
  std::vector<std::vector<std::string>> synergyEffectLines;  // by catalogue index
  std::vector<data::SynergyDef> synergyPlusAnnouncements;    // by catalogue index
  bool built = false;
};

packageTables& tables() {
  static packageTables t;
  return t;
}

std::string numbered(std::string_view prefix, std::int64_t n, std::string_view suffix) {
  std::string s(prefix);
  appendInt(s, n);
  s.append(suffix);
  return s;
}

std::vector<std::string> numberedLabels(std::string_view prefix, std::size_t count) {
  std::vector<std::string> labels(count);
  for (std::size_t n = 1; n < count; ++n) labels[n] = numbered(prefix, static_cast<std::int64_t>(n), "");
  return labels;
}

std::string_view at(const std::vector<std::string>& list, std::int64_t n) {
  if (n < 0 || n >= static_cast<std::int64_t>(list.size())) return {};
  return list[static_cast<std::size_t>(n)];
}

std::int64_t clampHeat(std::int64_t heat) { return std::clamp<std::int64_t>(heat, 0, kMaxRogueHeat); }

std::string lowerCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace

void buildPackageTables(const packageTableCounts& counts) {
  packageTables& t = tables();
  t = packageTables{};
  t.threatOverflowLabels = numberedLabels("+", counts.enemyDefs + 1);
  for (std::int64_t h = 0; h <= kMaxRogueHeat; ++h) {
    t.rogueHeatLabels.push_back(numbered("HEAT ", h, "/30"));
    t.rogueHeatTierLabels.push_back(t.rogueHeatLabels.back() + " // " + std::string(rogueHeatTierWord(h)));
  }
  for (std::string_view id : supportAlertEnemyIDs) {
    if (const data::EnemyIntroDef* intro = data::GetEnemyIntro(id)) {
      t.threatCounterHints[id] = "Counter: " + std::string(intro->RosterCounter);
    }
  }
  for (const data::EnemyTableEntry& e : data::EnemyTable()) {
    if (e.Def == nullptr) continue;
    t.enemySortNames[e.Def->ID] = e.Def->Name.empty() ? std::string(e.Def->ID) : lowerCase(e.Def->Name);
  }
  t.stageLabels = numberedLabels("STAGE ", counts.levelLayouts + 2);
  t.mazeLabels = numberedLabels("MAZE ", counts.mazeMaps + 2);
  t.towerLevelNames.reserve(data::TowerTable().size());
  for (const auto& [id, def] : data::TowerTable()) {
    std::array<std::string, 4>& forms = t.towerLevelNames[def->Name];
    for (std::size_t k = 0; k < forms.size(); ++k) forms[k] = def->Name + " " + std::string(k + 1, '*');
  }
  for (std::int64_t n = 0; n <= 100; ++n) t.percentLabels.push_back(numbered("", n, "%"));
  for (std::size_t n = 0; n < t.equalizerColors.size(); ++n) {
    double k = static_cast<double>(n) / 15;
    t.equalizerColors[n] = {static_cast<std::uint8_t>((1 - k) * 255), static_cast<std::uint8_t>(k * 255), 255, 255};
  }
  for (const data::SynergyDef& def : data::Synergies()) t.synergyEffectLines.push_back(data::SynergyEffectLines(def));
  for (const data::SynergyDef& def : data::Synergies()) {
    t.synergyPlusAnnouncements.push_back(def);
    t.synergyPlusAnnouncements.back().Name += "+";
  }
  t.built = true;
}

void Init() {
  if (tables().built) return;
  // No maze map registry yet: the maze labels hold entries 0 and 1 only.
  buildPackageTables({data::EnemyTable().size(), data::Levels().size(), 0});
}

std::int64_t supportAlertOrder(std::string_view enemyID) {
  auto it = std::find(supportAlertEnemyIDs.begin(), supportAlertEnemyIDs.end(), enemyID);
  return it == supportAlertEnemyIDs.end() ? -1 : it - supportAlertEnemyIDs.begin();
}

std::string_view threatCounterHint(std::string_view enemyID) {
  auto it = tables().threatCounterHints.find(enemyID);
  return it == tables().threatCounterHints.end() ? std::string_view() : std::string_view(it->second);
}

std::string_view wavePreviewEnemySortName(std::string_view enemyID) {
  auto it = tables().enemySortNames.find(enemyID);
  return it == tables().enemySortNames.end() ? enemyID : std::string_view(it->second);
}

std::string_view threatOverflowLabel(std::int64_t n) {
  if (n >= static_cast<std::int64_t>(tables().threatOverflowLabels.size())) return "+?";
  return at(tables().threatOverflowLabels, n);
}

std::span<const std::string> threatOverflowLabels() { return tables().threatOverflowLabels; }
std::string_view stageLabel(std::int64_t n) { return at(tables().stageLabels, n); }
std::span<const std::string> stageLabels() { return tables().stageLabels; }
std::string_view mazeLabel(std::int64_t n) { return at(tables().mazeLabels, n); }
std::span<const std::string> mazeLabels() { return tables().mazeLabels; }
std::string_view percentLabel(std::int64_t n) {
  return at(tables().percentLabels, std::clamp<std::int64_t>(n, 0, 100));
}
std::string_view rogueHeatLabel(std::int64_t heat) { return at(tables().rogueHeatLabels, clampHeat(heat)); }
std::string_view rogueHeatTierLabel(std::int64_t heat) { return at(tables().rogueHeatTierLabels, clampHeat(heat)); }

std::int64_t rogueHeatTier(std::int64_t heat) {
  std::int64_t h = clampHeat(heat);
  return h == 0 ? 0 : (h - 1) / 5 + 1;
}

std::string_view rogueHeatTierWord(std::int64_t heat) {
  return kHeatTierWords[static_cast<std::size_t>(rogueHeatTier(heat))];
}

engine::RGBA equalizerColor(std::int64_t band) {
  return tables().equalizerColors[static_cast<std::size_t>(std::clamp<std::int64_t>(band, 0, 15))];
}

std::span<const std::string> synergyEffectLines(std::size_t defIndex) {
  const auto& lines = tables().synergyEffectLines;
  return defIndex < lines.size() ? std::span<const std::string>(lines[defIndex]) : std::span<const std::string>();
}

const data::SynergyDef* synergyPlusAnnouncement(std::size_t defIndex) {
  const auto& defs = tables().synergyPlusAnnouncements;
  return defIndex < defs.size() ? &defs[defIndex] : nullptr;
}

std::string_view towerLevelName(std::string_view towerName, std::int64_t level) {
  auto it = tables().towerLevelNames.find(towerName);
  if (it == tables().towerLevelNames.end()) return towerName;
  return it->second[static_cast<std::size_t>(std::clamp<std::int64_t>(level, 0, 3))];
}

}  // namespace lq::gameplay
