// Keyboard and pad walks through the hub: the group keys (Tab, Shift+Tab and
// the bumpers by default) step through the sidebar's groups, each opened on
// its landing grid; the sub-tab keys (comma, period and the triggers) step
// through the current group's pages and leave its grid.
#include "engine/input.h"
#include "engine/key.h"
#include "internal/scenes/stageselect/stageselect.h"

namespace lq::stageselect {
namespace {

bool hasLandingGrid(TabGroup group) { return group != GroupMusic && group != GroupCredits; }

bool shiftHeld() {
  return engine::IsKeyPressed(engine::KeyShift) || engine::IsKeyPressed(engine::KeyShiftLeft) ||
         engine::IsKeyPressed(engine::KeyShiftRight);
}

}  // namespace

void Scene::updateGroupKeys() {
  const bool tabNext = justPressed(input::ActionTabNext);
  const bool backward = justPressed(input::ActionTabPrev) || (tabNext && shiftHeld());
  if (tabNext || backward) {
    const TabGroup next = cycleGroup(currentGroup(), backward ? -1 : 1);
    activateSubTab(tabGroups()[next].subTabs.front());
    if (hasLandingGrid(next)) {
      gridModes_[next] = true;
      gridHovers_[next] = -1;
    }
  }
  const bool subNext = justPressed(input::ActionSubtabNext), subPrev = justPressed(input::ActionSubtabPrev);
  if (!subNext && !subPrev) return;
  const TabGroup group = currentGroup();
  const auto& entries = tabGroups()[group].subTabs;
  const auto n = static_cast<int64_t>(entries.size());
  if (n < 2) return;
  const int64_t at = (currentSubTabIndex() + (subPrev ? n - 1 : 1)) % n;
  activateSubTab(entries[static_cast<std::size_t>(at)]);
  if (hasLandingGrid(group)) gridModes_[group] = false;
}

}  // namespace lq::stageselect
