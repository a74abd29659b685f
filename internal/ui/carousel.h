// The selection carousel: a ring of items with the selected one large in
// the centre and its neighbours smaller on either side; a move slides the
// cards one position with an eased animation. Screens draw the cards into
// the rectangles ComputeSlots gives them.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace lq::ui {

struct CarouselSlot {
  double X = 0, Y = 0, W = 0, H = 0;
  bool IsCenter = false;
  double Alpha = 0;
  double Scale = 1;
  int ItemIndex = 0;
};

struct CarouselState {
  int SelectedIndex = 0;
  int ItemCount = 0;
  double Anim = 0;       // +1 or −1 after a move, easing back to 0
  double AnimSpeed = 5;  // decay per second: a slide lasts 0.2 s
  std::array<CarouselSlot, 5> slotStorage;

  void Update(double dt);
  // Ignored while a slide runs.
  void Navigate(int step);
  // Slides the shorter way round the ring, as one slide.
  void JumpTo(int index);
  bool IsAnimating() const { return Anim != 0; }
  // Far left, left, centre, right, far right (three for rings of 3 or
  // fewer); valid until the next call.
  std::span<const CarouselSlot> ComputeSlots(double cx, double cy, double w, double h, double flankScale,
                                             double gap);
};

CarouselState NewCarousel(int itemCount);

}  // namespace lq::ui
