// The profile screen's controls for the developer server.
#include <fmt/format.h>

#include "internal/game/mcp_ui_state.h"
#include "internal/scenes/profileselect/profileselect.h"

namespace lq::profileselect {
namespace {

game::MCPUIItem normalized(std::string label, std::string kind, const rect& r, bool focused) {
  return game::NormalizedUIItem(std::move(label), std::move(kind), r.x, r.y, r.w, r.h, focused);
}

}  // namespace

game::MCPUIState Scene::MCPUIState() {
  if (showCloudConflict_ || showDeleteConfirm_) return dialogUIState();
  game::MCPUIState state;
  state.scene = "profile_select";
  if (cloudRetryAvailable()) state.items.push_back(normalized("retry_cloud_sync", "button", cloudStatusRect(), false));
  for (int slot = 0; slot < 3; ++slot) {
    const save::ProfileSummary& p = profiles_[slot];
    std::string label = p.Exists ? fmt::format("profile_{} (level {}, {} stars)", slot + 1, p.HighestLevel, p.TotalStars)
                                 : fmt::format("profile_{} (empty)", slot + 1);
    if (slot == selectedSlot_) state.focus = label;
    state.items.push_back(normalized(std::move(label), "card", cardRect(slot), slot == selectedSlot_));
    if (p.Exists) {
      state.items.push_back(normalized(fmt::format("delete_profile_{}", slot + 1), "button", deleteButtonRect(slot), false));
    }
  }
  state.hint = "left/right or 1-3 selects, enter confirms; an empty slot creates a new profile";
  return state;
}

}  // namespace lq::profileselect
