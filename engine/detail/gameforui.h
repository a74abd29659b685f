// The application's game as the frame update drives it. The adapter owns the
// offscreen and screen images, picks the integer or fractional layout, runs
// the screenshot key around Update and Draw, and draws the offscreen onto the
// screen with the letterbox geometry. With an offscreen capacity the
// offscreen is a view into a larger image that only grows, so layout changes
// within the capacity keep the same texture.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/game.h"
#include "engine/image.h"
#include "engine/internal/ui/game.h"
#include "engine/screenshot.h"

namespace engine {

// The engine image behind a public image; for a view or sub-image, its
// root's.
ui::Image* uiImageOf(Image* img);

class gameForUI final : public ui::Game {
 public:
  gameForUI(engine::Game& game, bool transparent);

  void DrawFinalScreen(double scale, double offsetX, double offsetY) override;
  base::Status DrawOffscreen() override;
  std::pair<double, double> Layout(double outsideWidth, double outsideHeight) override;
  ui::Image* NewOffscreenImage(int64_t width, int64_t height) override;
  ui::Image* NewScreenImage(int64_t width, int64_t height) override;
  bool OffscreenCapacityChanged() override;
  base::Status Update() override;
  void UpdateInputState(const ui::InputStateReader& read) override;

  // For tests.
  Image* offscreen() const { return offscreen_; }
  Image* offscreenRoot() const { return offscreenRoot_.get(); }

 private:
  engine::Game& game_;
  LayoutFer* layoutF_;
  FinalScreenDrawer* finalDrawer_;
  OffscreenCapacityProvider* offscreenCapacity_;
  Image* offscreen_ = nullptr;  // a view of offscreenRoot_ at the layout size
  int64_t offscreenWidth_ = 0;
  int64_t offscreenHeight_ = 0;
  std::unique_ptr<Image> offscreenRoot_;
  ImageView offscreenView_;
  ImageView offscreenBorder_;
  std::unique_ptr<Image> screen_;
  imageDumper imageDumper_;
  bool transparent_;
};

// The options of the final-screen draw: the geometry, and linear filtering
// when the scale is not a whole number.
void setFinalScreenDrawOptions(DrawImageOptions& options, const GeoM& geoM);

}  // namespace engine
