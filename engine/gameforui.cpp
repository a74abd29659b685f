#include "engine/detail/gameforui.h"

#include <algorithm>
#include <cmath>

#include "engine/detail/input_snapshot.h"
#include "engine/input.h"
#include "engine/internal/ui/image.h"

namespace engine {

// Made by the image layer; the screen kind has no public option.
std::unique_ptr<Image> newImage(image::Rectangle r, atlas::ImageType type);

ui::Image* uiImageOf(Image* img) { return img->image_; }

void setFinalScreenDrawOptions(DrawImageOptions& options, const GeoM& geoM) {
  options.GeoM = geoM;
  double a = geoM.Element(0, 0);
  if (a != std::floor(a)) options.Filter = FilterLinear;
}

void DefaultDrawFinalScreen(FinalScreen* screen, Image* offscreen, const GeoM& geoM) {
  DrawImageOptions options;
  setFinalScreenDrawOptions(options, geoM);
  screen->DrawImage(offscreen, &options);
}

gameForUI::gameForUI(engine::Game& game, bool transparent)
    : game_(game),
      layoutF_(dynamic_cast<LayoutFer*>(&game)),
      finalDrawer_(dynamic_cast<FinalScreenDrawer*>(&game)),
      offscreenCapacity_(dynamic_cast<OffscreenCapacityProvider*>(&game)),
      transparent_(transparent) {}

std::pair<double, double> gameForUI::Layout(double outsideWidth, double outsideHeight) {
  if (layoutF_ != nullptr) return layoutF_->LayoutF(outsideWidth, outsideHeight);
  auto [w, h] = game_.Layout(static_cast<int64_t>(std::max(outsideWidth, 1.0)),
                             static_cast<int64_t>(std::max(outsideHeight, 1.0)));
  return {static_cast<double>(w), static_cast<double>(h)};
}

void gameForUI::UpdateInputState(const ui::InputStateReader& read) { updateInputSnapshot(read); }

base::Status gameForUI::Update() {
  if (base::Status s = game_.Update(); !s) return s;
  return imageDumper_.update();
}

base::Status gameForUI::DrawOffscreen() {
  game_.Draw(offscreen_);
  return imageDumper_.dump(offscreen_, transparent_);
}

ui::Image* gameForUI::NewScreenImage(int64_t width, int64_t height) {
  if (screen_ != nullptr) screen_->Deallocate();
  screen_ = newImage(image::Rect(0, 0, width, height), atlas::ImageType::Screen);
  return uiImageOf(screen_.get());
}

ui::Image* gameForUI::NewOffscreenImage(int64_t width, int64_t height) {
  int64_t aw = width, ah = height;
  if (offscreenCapacity_ != nullptr) {
    auto [cw, ch] = offscreenCapacity_->OffscreenCapacity();
    aw = std::max(cw, width);
    ah = std::max(ch, height);
  }
  if (offscreenRoot_ != nullptr) {
    auto [rw, rh] = offscreenRoot_->Size();
    bool fits = aw <= rw && ah <= rh;
    bool keep = fits && (offscreenCapacity_ != nullptr || (rw == width && rh == height));
    if (!keep) {
      // With a capacity the root never shrinks.
      if (offscreenCapacity_ != nullptr) {
        aw = std::max(aw, rw);
        ah = std::max(ah, rh);
      }
      offscreenRoot_->Deallocate();
      offscreenRoot_.reset();
    }
  }
  if (offscreenRoot_ == nullptr) {
    offscreenRoot_ = newImage(image::Rect(0, 0, aw, ah), atlas::ImageType::Unmanaged);
    offscreenRoot_->Clear();
  } else if (offscreen_ != nullptr && (offscreenWidth_ != width || offscreenHeight_ != height)) {
    // The strips just outside the new layout may hold an older frame, which
    // linear filtering at the edge would pick up.
    auto [rw, rh] = offscreenRoot_->Size();
    if (width < rw) {
      offscreenRoot_->SubImageInto(&offscreenBorder_, image::Rect(width, 0, width + 1, std::min(height + 1, rh)))
          ->Clear();
    }
    if (height < rh) {
      offscreenRoot_->SubImageInto(&offscreenBorder_, image::Rect(0, height, std::min(width + 1, rw), height + 1))
          ->Clear();
    }
  }
  offscreen_ = offscreenRoot_->SubImageInto(&offscreenView_, image::Rect(0, 0, width, height));
  offscreenWidth_ = width;
  offscreenHeight_ = height;
  return uiImageOf(offscreen_);
}

bool gameForUI::OffscreenCapacityChanged() {
  if (offscreenCapacity_ == nullptr || offscreenRoot_ == nullptr) return false;
  auto [cw, ch] = offscreenCapacity_->OffscreenCapacity();
  auto [rw, rh] = offscreenRoot_->Size();
  return cw > rw || ch > rh;
}

void gameForUI::DrawFinalScreen(double scale, double offsetX, double offsetY) {
  GeoM geoM;
  geoM.Scale(scale, scale);
  geoM.Translate(offsetX, offsetY);
  if (finalDrawer_ != nullptr) {
    finalDrawer_->DrawFinalScreen(screen_.get(), offscreen_, geoM);
    return;
  }
  if (offscreenCapacity_ != nullptr) {
    // The offscreen is a view of a larger texture: no mipmaps of it.
    DrawImageOptions options;
    setFinalScreenDrawOptions(options, geoM);
    options.DisableMipmaps = true;
    screen_->DrawImage(offscreen_, &options);
    return;
  }
  DefaultDrawFinalScreen(screen_.get(), offscreen_, geoM);
}

}  // namespace engine
