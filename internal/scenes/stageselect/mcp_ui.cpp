// The hub's controls for the developer server: the sidebar entries, then
// the landing grid's cards or the campaign page's stage cards, the chosen
// stage's tiers and START.
#include <fmt/format.h>

#include "internal/game/mcp_ui_state.h"
#include "internal/scenes/stageselect/stage_cards.h"
#include "internal/scenes/stageselect/stageselect.h"

namespace lq::stageselect {
namespace {

game::MCPUIItem item(std::string label, std::string kind, const rectF& r, bool focused) {
  return game::NormalizedUIItem(std::move(label), std::move(kind), r.x, r.y, r.w, r.h, focused);
}

}  // namespace

game::MCPUIState Scene::MCPUIState() {
  game::MCPUIState state;
  state.scene = "stage_select";
  state.transitioning = gridDrillTimer_ > 0;
  const TabGroup active = currentGroup();
  for (std::size_t g = 0; g < kGroupCount; ++g) {
    const rectF r = sidebarEntryRect(static_cast<TabGroup>(g));
    if (r.w > 0) state.items.push_back(item(std::string(tabGroups()[g].label), "tab", r, g == active));
  }
  if (topLevelGridVisible()) {
    const groupGridView grid = gridView(active);
    computeGridLayoutInto(grid.cards, grid.cards.size() <= 4 ? 2 : 3);
    state.view = std::string(grid.title);
    for (std::size_t i = 0; i < grid.cards.size(); ++i) {
      const gridCardDef& card = grid.cards[i];
      const gridCardRect& r = modeGridRects_[i];
      state.items.push_back(item(std::string(card.label), isModeUnlocked(card.tab, card.subIndex) ? "card" : "locked_card",
                                 {r.x, r.y, r.w, r.h}, static_cast<int64_t>(i) == gridHovers_[active]));
    }
    state.hint = "1-9 or click opens a card; arrows and enter select; escape = back to profiles";
    return state;
  }
  if (activeTab_ != TabStages || stagesSubTab_ != 0) {
    state.view = std::string(tabGroups()[active].subTabs[static_cast<std::size_t>(currentSubTabIndex())].label);
    state.hint = "escape = back to the grid";
    return state;
  }
  state.view = "CAMPAIGN";
  const double top = hubListTop + 4;
  const double bottom = hubListTop + getLevelListHeight();
  for (std::size_t i = 0; i < levels_.size(); ++i) {
    const LevelInfo& info = levels_[i];
    const double y = virtualCardY(static_cast<int64_t>(i), top) - scrollOffset_;
    if (y + getActualCardHeight() <= top || y >= bottom) continue;
    const bool selected = static_cast<int64_t>(i) == selectedLevel_;
    std::string label = fmt::format("stage_{}{}", info.ID, info.Unlocked ? "" : " (locked)");
    if (selected) state.focus = label;
    const rectF card{desktopContentMargin(), y, calculateLevelCardWidth(info), getActualCardHeight()};
    state.items.push_back(item(std::move(label), "card", card, selected));
    if (!selected || !info.Unlocked) continue;
    // The chosen stage's tiers, the picked one in focus.
    const stageCardGeometry g = stageCardLayout(card.x, card.y, card.w, card.h, info.Completed);
    for (int64_t t = 0; t < 4; ++t) {
      const bool open = save_ != nullptr && save_->IsDifficultyUnlocked(info.ID, t);
      state.items.push_back(item(std::string(data::Name(static_cast<data::DifficultyTier>(t))),
                                 open ? "button" : "locked_button", g.tier(t), t == getDifficulty(info.ID)));
    }
  }
  if (selectedLevel_ >= 0 && selectedLevel_ < static_cast<int64_t>(levels_.size())) {
    const LevelInfo& info = levels_[static_cast<std::size_t>(selectedLevel_)];
    const auto [start, endless] = desktopStagePreviewActionBounds(info, computeDesktopStagePreviewLayout(info));
    if (info.Unlocked) state.items.push_back(item("START", "button", start, false));
    if (info.Unlocked && info.Completed) state.items.push_back(item("ENDLESS", "button", endless, false));
  }
  state.hint = "up/down selects a stage, enter starts it; escape = back to the grid";
  return state;
}

}  // namespace lq::stageselect
