// What the encounter keeps for its HUD between frames: the income rate, the
// HUD's text cache with its scratch buffer, and the neighbouring states the
// HUD reads (pause menu, companion, tutorial gates).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "absl/container/flat_hash_map.h"

#include "engine/color.h"

#include "internal/data/enemy_intro.h"
#include "internal/data/types.h"
#include "internal/scenes/gameplay/waves.h"
#include "internal/scenes/gameplay/waves_preview.h"

namespace engine {
class Image;
}

namespace lq::gameplay {

// Credits per second over the last five seconds.
struct incomeTracker {
  std::int64_t buckets[5] = {};
  std::int64_t current = 0;
  double timer = 0;
  std::int64_t lastCurr = 0;
  std::int64_t ratePerSec = 0;
};

// A wave further ahead, as a roguelike run's intel shows it.
struct waveIntelEntry {
  std::int64_t WaveNum = 0;
  std::vector<wavePreviewEntry> Entries;
};

// One listed threat in the roster's details, measured for a body width.
struct threatDetailRow {
  threatIcon icon;
  std::string_view title, summary, counter;
  double rowHeight = 0;
};

// The threat roster's place in the top bar this frame.
struct threatRosterLayout {
  double x = 0, y = 0, w = 0, h = 0;
  double headerW = 0;
  std::size_t visible = 0;  // icons shown, a prefix of the listed threats
  std::size_t hidden = 0;
  std::string_view overflow;  // "+n" for the hidden ones
  std::string_view heatText;  // empty outside a roguelike encounter with heat
  engine::RGBA heatColor;
  bool ok = false;
};

// The HUD's text cache: one reused byte buffer for every per-frame number,
// the sidebar's cost and stat texts, and the wave runtime's notices.
struct textCache : waveNotice {
  std::string buf;
  // The wave preview's next wave, rebuilt only when its key (wave number,
  // length of the wave list, mode) changes; storage is reserved at entry.
  std::int64_t nextWaveNum = 0, nextWaveTotal = 0, nextWaveMode = -1;
  std::vector<wavePreviewEntry> nextWaveComp;
  std::vector<wavePreviewCount> nextWaveCounts;
  data::WaveDef previewWave;  // a generated wave past the authored list
  std::vector<waveIntelEntry> intelWaves;  // the first intelWaveCount hold waves
  std::size_t intelWaveCount = 0;
  // The threat roster's detail rows, one per listed threat.
  std::vector<threatDetailRow> threatDetailRows;
  double threatDetailBodyW = -1;
  std::vector<data::TowerID> towerSidebarIDs;
  std::vector<std::string> towerSidebarCosts;
  std::vector<std::string> towerSidebarStats;
  // Prepared at encounter entry for every tower of the catalogue.
  absl::flat_hash_map<data::TowerID, std::string> towerSidebarCostByID;
  absl::flat_hash_map<data::TowerID, std::string> towerSidebarStatByID;
  double towerSidebarCostMult = 1;  // the surge factor the cost texts were made with
};

// The companion's abilities as the HUD sees them.
struct ariaHUDState {
  std::int64_t targetingSlot = -1;  // a slot 0-3 waiting for a target, -1 none
  bool hudVisible = false;
  bool overlayActive = false;  // a transmission or bark is on screen
  bool compactBark = false;    // drawn as a bark in the corner
};

// The first-sighting enemy card of the companion's onboarding.
struct enemyIntroState {
  bool active = false;
  // Seconds left of each enemy kind's "just introduced" mark on the threat
  // roster (marked while positive). Room for every kind of the catalogue is
  // made at entry, so marking a kind in play allocates no slot.
  absl::flat_hash_map<data::EnemyID, double> recentBadge;

  bool recentlyIntroduced(std::string_view enemyID) const {
    auto it = recentBadge.find(absl::string_view(enemyID.data(), enemyID.size()));
    return it != recentBadge.end() && it->second > 0;
  }
};

// The last-stand rewind's choice.
struct crescendoState {
  bool choiceUI = false;
};

// The co-op Switchyard's decision panel, and whether it may show now.
struct coopSwitchyardState {
  bool PanelOpen = false;
};
struct coopState {
  coopSwitchyardState Switchyard;
  bool switchyardAvailable = false;
};

// The first-run tutorial's gates on the wave and speed controls.
struct tutorialHUDState {
  std::int64_t pendingStep = 0;  // a step waiting to be shown; 0 none
  bool autoSendObserving = false;
  bool waveSummoned = false;
  bool speedChanged = false;
};

struct missileTutorialState {
  bool active = false;
};

// One line of a zone's detail card.
struct hudTooltipRow {
  std::string_view label;
  std::string_view value;
  engine::RGBA col;
};

// Two footer lines and the first one's colour.
struct footerLines {
  std::string_view first;
  std::string_view second;
  engine::RGBA color;
};

struct towerSelectionOutline {
  double x = 0, y = 0, w = 0, h = 0;
  double stroke = 0;
  std::uint8_t alpha = 0;
  bool draw = false;
};

// One first-sighting card as it is placed this frame.
struct supportAlertCard {
  const data::EnemyIntroDef* intro = nullptr;
  engine::RGBA color;
  double titleSize = 0, bodySize = 0;
  double x = 0, y = 0, w = 0, h = 0;
  std::uint8_t cardAlpha = 0, textAlpha = 0;
};

// Frames drawn per second, measured over one-second windows.
struct hudFrameRateMeter {
  double windowStart = 0;
  std::int64_t frames = 0;
  double rate = 0;
  void frame();
};

}  // namespace lq::gameplay
