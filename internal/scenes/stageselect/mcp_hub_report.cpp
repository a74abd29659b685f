// What the hub shows, for the developer server's get_state: the page, the
// landing grid's cards with the line under each name and whether they open,
// and on the campaign page the chosen stage's progress card. Every value is
// read through the functions the drawing uses, into one reused writer.
#include "base/json/writer.h"
#include "base/quote.h"
#include "internal/data/difficulty.h"
#include "internal/scenes/stageselect/stageselect.h"

namespace lq::stageselect {

std::string_view Scene::MCPHubJSON() {
  base::json::Writer& w = hubReport_;
  w.Reset();
  w.BeginObject();
  const TabGroup active = currentGroup();
  if (topLevelGridVisible()) {
    const groupGridView grid = gridView(active);
    w.Key("view");
    w.String(grid.title);
    w.Key("cards");
    w.BeginArray();
    for (const gridCardDef& card : grid.cards) {
      const bool open = isModeUnlocked(card.tab, card.subIndex);
      w.BeginObject();
      w.Key("label");
      w.String(card.label);
      w.Key("status");
      w.String(gridCardStatus(card, open));
      w.Key("open");
      w.Bool(open);
      w.EndObject();
    }
    w.EndArray();
  } else if (activeTab_ != TabStages || stagesSubTab_ != 0) {
    w.Key("view");
    w.String(tabGroups()[active].subTabs[static_cast<std::size_t>(currentSubTabIndex())].label);
  } else {
    w.Key("view");
    w.String("CAMPAIGN");
    if (selectedLevel_ >= 0 && selectedLevel_ < static_cast<int64_t>(levels_.size())) {
      const LevelInfo& info = levels_[static_cast<std::size_t>(selectedLevel_)];
      w.Key("stage");
      w.BeginObject();
      w.Key("id");
      w.Int(info.ID);
      w.Key("name");
      w.String(info.Name);
      w.Key("status");
      w.String(stageStatus(info).text);
      w.Key("best");
      if (info.Completed) {
        w.Int(info.BestScore);
      } else {
        w.Null();
      }
      w.Key("top");
      w.String(data::Name(static_cast<data::DifficultyTier>(topClearedTier(info))));
      w.Key("stars");
      w.Int(info.StarRating);
      w.EndObject();
    }
  }
  w.EndObject();
  auto doc = w.Finish();
  if (doc) return *doc;
  hubReportError_ = "{\"error\":" + base::Quote(doc.error().Text()) + "}";
  return hubReportError_;
}

}  // namespace lq::stageselect
