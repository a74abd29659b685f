#include "internal/scenes/gameplay/tower_panel_touch.h"

#include <algorithm>
#include <cmath>

#include "engine/input.h"
#include "internal/game/scale.h"
#include "internal/game/screen.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

constexpr double kTapSlop = 12;   // pixels a tap may move before it becomes a drag
constexpr double kTapHold = 0.4;  // seconds a tap may rest
constexpr double kUpdateStep = 1.0 / 60;

const panelTouch* findTouch(std::span<const panelTouch> touches, std::int64_t id) {
  for (const panelTouch& t : touches) {
    if (t.id == id) return &t;
  }
  return nullptr;
}

void followTrackedTouch(PhoneTowerPanel& p, const panelTouch& t, double& scroll) {
  if (!t.readable) {
    // A finger that cannot be read never taps.
    p.dragging = true;
    p.lastReadable = false;
    return;
  }
  if (std::abs(t.x - p.pressX) > kTapSlop || std::abs(t.y - p.dragStartY) > kTapSlop) p.dragging = true;
  if (p.dragging) {
    scroll = p.dragStartOff - (t.y - p.dragStartY);  // the content follows the finger
  } else {
    p.holdTimer += kUpdateStep;
  }
  p.lastX = t.x;
  p.lastY = t.y;
  p.lastReadable = true;
}

class engineTouches final : public TouchSource {
 public:
  engineTouches() { ids_.reserve(Scene::kTouchCapacity); }
  void AppendTouches(std::vector<panelTouch>& down) override {
    ids_.clear();
    engine::AppendTouchIDs(ids_);
    for (engine::TouchID id : ids_) {
      // Every listed touch has a position.
      const auto [x, y] = game::TouchPositionRef(id);
      down.push_back({id, x, y, true});
    }
  }

 private:
  std::vector<engine::TouchID> ids_;
};

}  // namespace

TouchSource& EngineTouches() {
  static engineTouches touches;
  return touches;
}

panelTouchOutcome updatePanelTouch(PhoneTowerPanel& p, const towerGridLayout& layout, double& scroll,
                                   std::span<const panelTouch> down, std::span<const panelTouch> began) {
  panelTouchOutcome out;
  // A second finger turns the gesture into a drag.
  if (p.touchActive && down.size() > 1) p.dragging = true;
  if (p.touchActive) {
    out.consumed = true;
    if (const panelTouch* t = findTouch(down, p.touchID)) {
      followTrackedTouch(p, *t, scroll);
    } else {
      // Lifted: a short, still tap chooses the cell under where it was last.
      if (!p.dragging && p.holdTimer < kTapHold && p.lastReadable) {
        const towerGridHit hit = layout.towerAt(p.lastX, p.lastY, scroll);
        if (hit.hit) out.select = hit.index;
      }
      p.touchActive = false;
      p.dragging = false;
      p.holdTimer = 0;
    }
  }
  if (!p.touchActive && down.size() == 1) {
    for (const panelTouch& t : began) {
      if (!t.readable || !layout.panel.containsHalfOpen(t.x, t.y)) continue;
      p.touchActive = true;
      p.dragging = false;
      p.touchID = t.id;
      p.pressX = t.x;
      p.dragStartY = t.y;
      p.dragStartOff = scroll;
      p.holdTimer = 0;
      p.lastX = t.x;
      p.lastY = t.y;
      p.lastReadable = true;
      out.consumed = true;
      break;
    }
  }
  return out;
}

void Scene::collectTouches() {
  touchIDsBefore.clear();
  for (const panelTouch& t : activeTouchBuf) touchIDsBefore.push_back(t.id);
  activeTouchBuf.clear();
  (touchSource != nullptr ? *touchSource : EngineTouches()).AppendTouches(activeTouchBuf);
  touchIDBuf.clear();
  for (const panelTouch& t : activeTouchBuf) {
    if (std::ranges::find(touchIDsBefore, t.id) == touchIDsBefore.end()) touchIDBuf.push_back(t);
  }
  touchConsumed = false;
}

void Scene::updateTabletTowerPanelTouch() {
  if (!game::IsTablet() || phone.towerPanel.layoutBlockTouches) return;
  const towerGridLayout layout = currentTowerGridLayout();
  const panelTouchOutcome out = updatePanelTouch(phone.towerPanel, layout, sel.panelScroll, activeTouchBuf, touchIDBuf);
  if (out.consumed) touchConsumed = true;
  if (out.select >= 0) selectTowerGridIndex(static_cast<std::size_t>(out.select));
  clampTowerPanelScroll();
}

}  // namespace lq::gameplay
