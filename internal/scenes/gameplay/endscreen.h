// The post-run report's record: what the encounter collects during play that
// outlives towers (sold towers, the damage timeline), the snapshot taken when
// the result is decided, and the report's navigation. The record is sized to
// the encounter's capacity plan at entry and cleared at release keeping its
// storage, so recording a sale, sampling the timeline and finalising never
// allocate once the plan is armed.
//
// Tower and enemy identifiers and names are views of the content catalogue,
// which outlives every encounter.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "internal/data/enemies.h"
#include "internal/game/ui_layout.h"
#include "internal/scenes/gameplay/enemy_kill_tally.h"
#include "internal/scenes/gameplay/tower.h"

namespace lq::gameplay {

// One enemy that got through, for the end statistics.
struct coreBreach {
  std::string_view EnemyID;
  std::string_view Name;
  std::int64_t Wave = 0;
};

// A rectangle of the report in reference pixels (left and top edges inside,
// right and bottom edges outside), the same as every layout of the UI.
using endScreenRect = game::UIRect;

enum class endScreenTab : std::uint8_t { Overview = 0, Towers = 1, Timeline = 2, Breaches = 3, Progress = 4 };
inline constexpr std::array<std::string_view, 5> kEndScreenTabLabels = {"OVERVIEW", "TOWERS", "TIMELINE", "BREACHES",
                                                                        "PROGRESS"};

// One tower of the run, standing or sold.
struct endTowerResult {
  std::uint32_t InstanceID = 0;
  std::string_view TowerID;
  std::string_view DisplayName;
  std::int64_t Level = 0;
  double Damage = 0;
  std::int64_t Kills = 0;
  double DPS = 0;
  TowerMode Mode{};
  bool Sold = false;
  friend bool operator==(const endTowerResult&, const endTowerResult&) = default;
};

struct endScreenTimelineSample {
  double ElapsedSeconds = 0;
  double CumulativeDamage = 0;
  std::int64_t TowerCount = 0;
  friend bool operator==(const endScreenTimelineSample&, const endScreenTimelineSample&) = default;
};

struct endScreenTimelinePlacement {
  std::uint32_t InstanceID = 0;
  double ElapsedSeconds = 0;
};

// One tower type's damage curve over the game-play time. Its lists are
// reserved when the encounter is prepared (720 samples, one placement per
// planned tower) and only cleared between encounters.
struct endScreenTimelineSeries {
  std::string_view TowerID;
  std::vector<endScreenTimelineSample> Samples;
  std::vector<endScreenTimelinePlacement> Placements;
  double sampleInterval = 1;
  double nextSample = 1;
  double lastDamage = 0;
  std::int64_t lastTowerCount = 0;
  double lastObservedAt = 0;
};

enum class endScreenActionID : std::uint8_t { Leave = 0, Retry = 1, Next = 2, Abandon = 3 };
enum class endScreenActionAccent : std::uint8_t { Neutral = 0, Green = 1, Cyan = 2, Red = 3, Rogue = 4 };

struct endScreenAction {
  endScreenActionID ID = endScreenActionID::Leave;
  std::string_view Label;
  std::string_view Shortcut;
  endScreenActionAccent Accent = endScreenActionAccent::Neutral;
  bool Primary = false;
};

struct TowerTypeStats {
  std::string_view TowerID;
  std::int64_t Count = 0;
  double TotalDamage = 0;
  std::int64_t TotalKills = 0;
  friend bool operator==(const TowerTypeStats&, const TowerTypeStats&) = default;
};

struct breachStat {
  std::string_view EnemyID;
  std::string_view Name;
  std::int64_t Count = 0;
};

// Per-type sums keyed by a catalogue identifier, in fixed room: the
// catalogue has far fewer tower types than this, so adding never allocates.
class typeSums {
 public:
  static constexpr std::size_t kTypes = 64;
  struct Entry {
    std::string_view id;
    std::int64_t count = 0;
    double damage = 0;
    std::int64_t kills = 0;
  };
  // The entry of id, made on first sight; null when the room is used up.
  Entry* at(std::string_view id) {
    for (std::size_t i = 0; i < n_; ++i) {
      if (entries_[i].id == id) return &entries_[i];
    }
    if (n_ == kTypes) return nullptr;
    entries_[n_] = {id};
    return &entries_[n_++];
  }
  const Entry* find(std::string_view id) const {
    for (std::size_t i = 0; i < n_; ++i) {
      if (entries_[i].id == id) return &entries_[i];
    }
    return nullptr;
  }
  std::span<const Entry> entries() const { return {entries_.data(), n_}; }
  void clear() { n_ = 0; }

 private:
  std::array<Entry, kTypes> entries_{};
  std::size_t n_ = 0;
};

// The report's navigation: tab, focus, selections and scroll offsets.
struct endScreenTabbedState {
  bool initialized = false;
  endScreenTab activeTab = endScreenTab::Overview;
  std::int64_t focusedAction = 0;
  bool footerFocused = false;
  std::int64_t selectedTowerType = 0;
  std::int64_t selectedTowerRow = 0;
  std::int64_t selectedTimelineType = 0;
  std::int64_t selectedBreach = 0;
  std::int64_t selectedBreachRow = 0;
  bool detailFocused = false;
  double overviewScroll = 0;
  double towerTypeScroll = 0;
  double towerResultScroll = 0;
  double timelineTypeScroll = 0;
  double breachTypeScroll = 0;
  double breachEventScroll = 0;
  double progressScroll = 0;

  // First update (or first draw): OVERVIEW, first action, selections at the
  // top; focus and scroll offsets stay as they are.
  void initialize() {
    initialized = true;
    activeTab = endScreenTab::Overview;
    focusedAction = 0;
    selectedTowerType = selectedTowerRow = selectedTimelineType = selectedBreach = selectedBreachRow = 0;
  }
};

// One of the report's preformatted texts, in fixed room so that building
// them when the result is decided allocates nothing; a longer text is cut.
struct endScreenTextEntry {
  std::array<char, 24> keyBytes{};
  std::array<char, 104> textBytes{};
  std::uint8_t keyLen = 0, textLen = 0;
  std::string_view key() const { return {keyBytes.data(), keyLen}; }
  std::string_view text() const { return {textBytes.data(), textLen}; }
  void set(std::string_view k, std::string_view t) {
    keyLen = static_cast<std::uint8_t>(std::min(k.size(), keyBytes.size()));
    std::copy_n(k.begin(), keyLen, keyBytes.begin());
    textLen = static_cast<std::uint8_t>(std::min(t.size(), textBytes.size()));
    std::copy_n(t.begin(), textLen, textBytes.begin());
  }
};

// The record's lists: sized to the capacity plan at entry and emptied
// between encounters, their storage kept.
struct endScreenLists {
  // Live towers at the snapshot, by instance ID: damage and kills.
  std::vector<std::pair<double, double>> finalTowerStats;
  std::vector<bool> finalTowerStatsSet;
  std::vector<TowerTypeStats> finalTowerTypeStats;
  std::vector<TowerTypeStats> finalTimelineTypeStats;
  std::vector<towerStatsSource*> soldTowerSources;
  std::vector<endTowerResult> soldTowerResults;
  std::vector<endTowerResult> finalTowerResults;
  // The same results grouped by type (types in order of first appearance),
  // each group in the order of finalTowerResults.
  std::vector<endTowerResult> finalTowerResultsByType;
  std::vector<coreBreach> finalCoreBreaches;
  std::vector<breachStat> finalBreachStats;
  // Series slots; the first timelineSeriesCount are in use, in order of
  // creation. Every slot keeps its storage for the next encounter.
  std::vector<endScreenTimelineSeries> timelineSeries;
  std::vector<bool> timelinePlacementSeen;  // by instance ID
  std::vector<Tower*> sortedTowers;
  std::vector<endScreenTextEntry> cachedText;
  // The enemy types of the next stage's preview (null for an unknown one).
  std::vector<const data::EnemyDef*> previewEnemyDefs;

  // Empties every list and every series slot, keeping their storage.
  void clearKeepingStorage();
};

struct endScreenState : endScreenLists {
  double victoryDelayTimer = 0;  // 0: not started
  double victoryAngle = 0;
  std::int64_t victoryStableCount = 0;
  double defeatDelayTimer = 0;
  bool statsFinalized = false;
  // The one-shot results (bonuses, statistics, replay, hero experience) ran.
  // A victory withdrawn and won again, or a defeat after a withdrawn victory,
  // must not pay them twice.
  bool resultsRecorded = false;
  std::int64_t finalEnemiesKilled = 0;
  double finalDamageDealt = 0;
  std::int64_t finalScore = 0;
  typeSums finalTowerCounts;
  std::int64_t finalTotalTowers = 0;
  std::int64_t finalFullyUpgraded = 0;
  typeSums soldTowers;  // sold towers per type: count, damage, kills
  std::int64_t soldTotalTowers = 0;
  std::int64_t soldFullyUpgraded = 0;
  bool finalTowerResultsBuilt = false;
  KindTally finalBreachByType;
  std::size_t timelineSeriesCount = 0;
  typeSums timelineScratch;  // per sample: damage and standing towers by type
  bool timelineInitialized = false;
  std::array<endScreenAction, 3> actionBuf{};
  std::uint64_t coopAbandonConfirmUntil = 0;
  endScreenTabbedState tabs;
};

// The run's results: the sold ones, then the standing towers, sorted by
// damage and a total order of ties. A run shorter than a second counts as one
// second in the damage per second.
void buildFinalEndTowerResults(std::span<Tower* const> towers, std::span<const endTowerResult> sold, double elapsed,
                               std::vector<endTowerResult>& out);
// out = results grouped by type, types in order of first appearance.
void groupEndTowerResultsByType(std::span<const endTowerResult> results, std::vector<endTowerResult>& out);

// One series of the damage timeline: thinning a full series, adding a point
// (merged into the last one at the same time and count unless noMerge), one
// observation, and the per-type totals corrected from the curves.
void compactEndScreenTimeline(endScreenTimelineSeries& s);
void appendEndScreenTimelineSample(endScreenTimelineSeries& s, double t, double d, std::int64_t n, bool noMerge);
void sampleEndScreenTimelineSeries(endScreenTimelineSeries& s, double t, double d, std::int64_t n, bool force);
void buildFinalEndScreenTimelineTypeStats(std::span<const TowerTypeStats> stats,
                                          std::span<const endScreenTimelineSeries> series,
                                          std::vector<TowerTypeStats>& out);

// The report's scroll offsets stay within 0 .. max(0, content − viewport).
double clampEndScreenScroll(double scroll, double viewport, double content);

}  // namespace lq::gameplay
