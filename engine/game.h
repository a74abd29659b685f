// The game as the application hands it to the engine, and the optional
// interfaces the run entry looks for on it.
#pragma once

#include <cstdint>
#include <utility>

#include "base/error.h"
#include "engine/geom.h"
#include "engine/image.h"

namespace engine {

class Game {
 public:
  virtual ~Game() = default;
  // One fixed update; 60 a second.
  virtual base::Status Update() = 0;
  // Draws the frame into the offscreen image.
  virtual void Draw(Image* screen) = 0;
  // The offscreen size for a window of the given outside size.
  virtual std::pair<int64_t, int64_t> Layout(int64_t outsideWidth, int64_t outsideHeight) = 0;
};

// A layout in fractional pixels, used instead of Layout.
class LayoutFer {
 public:
  virtual ~LayoutFer() = default;
  virtual std::pair<double, double> LayoutF(double outsideWidth, double outsideHeight) = 0;
};

// The surface a final-screen drawer draws on: the screen image.
using FinalScreen = Image;

// Replaces the engine's draw of the offscreen onto the screen.
class FinalScreenDrawer {
 public:
  virtual ~FinalScreenDrawer() = default;
  virtual void DrawFinalScreen(FinalScreen* screen, Image* offscreen, const GeoM& geoM) = 0;
};

// Reserves an offscreen texture of this size, so that layout changes within
// it never make a new one.
class OffscreenCapacityProvider {
 public:
  virtual ~OffscreenCapacityProvider() = default;
  virtual std::pair<int64_t, int64_t> OffscreenCapacity() = 0;
};

// The engine's own final-screen draw: the offscreen scaled and centred,
// filtered linearly when the scale is fractional.
void DefaultDrawFinalScreen(FinalScreen* screen, Image* offscreen, const GeoM& geoM);

}  // namespace engine
