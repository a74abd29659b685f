// The tablet tower panel under a finger: a short tap on a cell chooses that
// tower when the finger lifts, a finger that moves drags the panel's content,
// and a second finger or a long rest cancels the tap. A plain object fed once
// per update with that update's touches, so it is tested without a screen.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "internal/scenes/gameplay/tower_grid_layout.h"

namespace lq::gameplay {

// One touch as the panel reads it, in reference pixels; `readable` is false
// when its position could not be read.
struct panelTouch {
  std::int64_t id = 0;
  double x = 0, y = 0;
  bool readable = false;
};

// The finger the panel follows, from the update it lands on the panel to the
// update it lifts.
struct PhoneTowerPanel {
  bool layoutBlockTouches = false;
  bool touchActive = false;
  std::int64_t touchID = 0;
  bool dragging = false;
  double pressX = 0, dragStartY = 0, dragStartOff = 0;
  double holdTimer = 0;  // seconds the finger rested, counted per update
  // The tracked finger's position as read in the update before: where a
  // lifted finger tapped.
  double lastX = 0, lastY = 0;
  bool lastReadable = false;
};

// The touches down now, as the scene reads them once per update.
class TouchSource {
 public:
  virtual ~TouchSource() = default;
  virtual void AppendTouches(std::vector<panelTouch>& down) = 0;
};

// The engine's touches in reference pixels (a desktop makes none).
TouchSource& EngineTouches();

// What one update asks of the scene: the touch was used, and the index to
// choose (-1 for none).
struct panelTouchOutcome {
  bool consumed = false;
  std::int64_t select = -1;
};

// One update: `down` holds the touches down now, `began` those that landed in
// this update. Moves `scroll` while dragging (the caller clamps it).
panelTouchOutcome updatePanelTouch(PhoneTowerPanel& p, const towerGridLayout& layout, double& scroll,
                                   std::span<const panelTouch> down, std::span<const panelTouch> began);

}  // namespace lq::gameplay
