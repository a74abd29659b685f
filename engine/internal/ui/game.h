// The game as the frame update drives it. The public run entry adapts the
// application's game to this interface.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "base/error.h"
#include "engine/internal/ui/input_state.h"

namespace engine::ui {

class Image;

// Fills an input snapshot; handed to the game once per update.
using InputStateReader = std::function<void(InputState& snapshot)>;

class Game {
 public:
  virtual ~Game() = default;
  // Draws the offscreen onto the screen, scaled and offset to fit.
  virtual void DrawFinalScreen(double scale, double offsetX, double offsetY) = 0;
  virtual base::Status DrawOffscreen() = 0;
  // The layout size for an outside size, both in device-independent pixels.
  virtual std::pair<double, double> Layout(double outsideWidth, double outsideHeight) = 0;
  // The image the game draws into at this layout size; the game owns it.
  virtual Image* NewOffscreenImage(int64_t width, int64_t height) = 0;
  // A screen image of this size; the game owns it.
  virtual Image* NewScreenImage(int64_t width, int64_t height) = 0;
  // Whether the offscreen must be made again although the size is the same.
  virtual bool OffscreenCapacityChanged() = 0;
  virtual base::Status Update() = 0;
  // Refreshes the input that the public input functions read.
  virtual void UpdateInputState(const InputStateReader& read) = 0;
};

}  // namespace engine::ui
