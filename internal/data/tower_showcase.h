// Tower showcases: the short scripted demonstration a campaign stage plays
// before it when it unlocks a new tower. The featured tower and its support
// stand beside a route, one small wave walks past, and ZAVO introduces the
// tower, hints while the wave plays and closes with a tip.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "internal/data/narrative.h"
#include "internal/data/types.h"
#include "internal/data/waves.h"

namespace lq::data {

// A placement relative to one of the level's routes. An index outside the
// level's routes, or a route of fewer than two points, leaves the placement
// to the presentation.
struct ShowcaseAnchor {
  std::int64_t PathIndex = 0;
  std::int64_t SegmentIndex = 0;  // used when PathPercent is 0
  double PathPercent = 0;         // above 0: this fraction along the whole route
  double Along = 0;               // fraction along the segment; 0 means its middle
  double Side = 0;                // +1 or -1; 0 lets the presentation choose
  double Distance = 0;            // from the route; 0 lets the presentation choose
};

struct TowerShowcaseDef {
  std::string TowerID;  // the featured tower
  std::vector<lq::data::TowerID> SupportTowers;  // a tower listed twice is placed twice
  std::vector<EnemyID> FeaturedEnemies;
  std::optional<ShowcaseAnchor> PrimaryAnchor;
  std::vector<ShowcaseAnchor> SupportAnchors;  // entry i places support tower i
  std::string IntroText;
  std::string PlayHint;
  std::string TipText;
  AriaEmotion IntroEmotion = 0;
  AriaEmotion TipEmotion = 0;
  WaveDef Wave;
  double EnemyHP = 0;  // health factor of the showcase's enemies
};

// The words and portraits of one showcase.
struct TowerShowcaseCopy {
  std::string_view IntroText;
  std::string_view PlayHint;
  std::string_view TipText;
  AriaEmotion IntroEmotion = 0;
  AriaEmotion TipEmotion = 0;
};

// The shared copy of a tower's showcase, or nullptr.
const TowerShowcaseCopy* GetTowerShowcaseCopy(std::string_view towerID);

// Puts the copy of the showcase's own tower into its five text and portrait
// fields; a showcase without copy stays as it is.
void applyTowerShowcaseCopy(TowerShowcaseDef& showcase);

// A fresh showcase with its copy applied, owned by the caller; nothing for a
// tower without one (missile, the heroes).
std::optional<TowerShowcaseDef> GetTowerShowcase(std::string_view towerID);

// The showcases a campaign level plays first, in tower unlock order: the
// standard tower it unlocks, if that tower has a showcase.
std::vector<TowerShowcaseDef> GetPendingTowerShowcases(std::int64_t level);

// Number of towers with a showcase.
std::size_t TowerShowcaseCount();

}  // namespace lq::data
