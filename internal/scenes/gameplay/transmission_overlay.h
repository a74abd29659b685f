// ZAVO's transmission overlay: one line of hers at a time, typed out word by
// word, shown as the full transmission panel over the play area or, during
// combat, as a compact bark in the lower right. This header holds its state
// and the geometry both presentations are drawn and hit in.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "internal/data/narrative.h"
#include "internal/game/ui_layout.h"
#include "internal/ui/aria_text.h"

namespace lq::gameplay {

// One placed token of a transmission's text, relative to its text box.
struct overlayWordPlacement {
  std::string_view Text;
  double X = 0, Y = 0, W = 0;
};

// A token layout and the key it was built for.
struct overlayWordLayout {
  std::vector<overlayWordPlacement> words;
  double width = 0, size = 0;
  std::int64_t count = -1;  // -1: not built
  double height = 0;
};

struct transmissionState {
  bool active = false;
  std::string id;
  std::string text;                     // as shown
  std::vector<std::string_view> words;  // views into text
  std::vector<std::int64_t> wordEnds;
  std::int64_t wordIdx = 0;  // tokens revealed
  data::AriaEmotion emotion = 0;
  double timer = 0;      // seconds since it was queued
  double showTimer = 4;  // a bark's hold after its reveal
  double fadeTimer = 0;  // 0 while not fading, else seconds into the fade + 0.01
  bool noFade = false;   // the next dismissal closes at once
  bool captureOnly = false;
  bool compactInputUsed = false;  // a bark took this tick's press
  // A line waiting for the boss entrance or the boss's death sequence to end;
  // catalogue records live for the whole process.
  const data::Transmission* pending = nullptr;
  ui::ARIATextViewportState viewport;
  overlayWordLayout fullLayout, revealedLayout;
  std::array<char, 50> scanline{};
  bool scanlineReady = false;
  double scanlineStamp = 0;
  // The portrait the frame asks the overlay pass to draw.
  bool portraitRequested = false;
  double portraitX = 0, portraitY = 0, portraitScale = 1;
};

// The compact bark's panel and what is placed inside it.
struct ariaBarkLayout {
  double X = 0, Y = 0, W = 0, H = 0;
  double PortraitX = 0, PortraitY = 0, PortraitScale = 0;
  double HeaderX = 0, HeaderY = 0, HeaderSize = 0;
  double RuleY = 0;
  double BodyX = 0, BodyY = 0, BodyW = 0, BodyH = 0;
  double FooterY = 0, FooterSize = 0;
  ui::ARIATextStyle TextStyle;
};

struct textBox {
  game::UIRect rect;
  ui::ARIATextStyle style;
};

// The bark's wanted height at a UI scale, and its panel inside the overlay
// area: right- and bottom-aligned with an 18-pixel margin.
double ariaBarkDesiredHeight(double uiScalePercent);
game::UIRect ariaBarkAreaIn(const game::UIRect& area, double uiScalePercent);
ariaBarkLayout ariaBarkLayoutFor(const game::UIRect& panel, double uiScalePercent);
// The full panel's text box in the overlay area, its contents slide pixels
// low; with a boss on the field the panel starts lower.
textBox ariaOverlayTextBoxIn(const game::UIRect& area, double slide, bool bossActive, double uiScalePercent);

// Lays the tokens out left to right, wrapping at maxWidth; "\n" starts a new
// line and "\n\n" leaves one empty. Reuses the list's storage.
void layoutOverlayWordsInto(overlayWordLayout& into, std::span<const std::string_view> tokens, double maxWidth,
                            double size);
double overlayLineHeight(double size);
// Where the typing caret stands after the last placed word, from the box's
// origin; it wraps when within 4 pixels of the right edge.
std::pair<double, double> overlayCaretPosition(const overlayWordLayout& layout, double lineHeight, double originX,
                                               double originY, double maxWidth);

// The overlay's appear progress and alpha, from its clocks.
double ariaOverlayEnterProgress(double timer);
double ariaOverlayAlpha(double timer, double fadeTimer);

}  // namespace lq::gameplay
