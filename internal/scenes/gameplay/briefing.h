// ZAVO's typed texts: the pre-level briefing's state and layout, and the
// pieces the briefing shares with the transmission overlay: the token list
// of a text (words and line breaks, as views into the text), the reveal
// clock and the revealed prefix.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/color.h"
#include "internal/data/narrative.h"
#include "internal/game/ui_layout.h"
#include "internal/ui/aria_text.h"

namespace lq::gameplay {

// Tokens are revealed at this rate, counted from the text's start.
inline constexpr double kRevealTokensPerSecond = 18;

// Splits text into words and line-break tokens ("\n" for one line feed, "\n\n"
// for a run of two or more), reusing both lists' storage; ends (optional)
// receives the byte offset just after each token. Spaces, tabs and carriage
// returns make no token of their own.
void splitBriefingWordsWithEnds(std::vector<std::string_view>& words, std::vector<std::int64_t>* ends,
                                std::string_view text);

// The tokens the reveal clock has reached: 18 per second, at most count.
std::int64_t revealTarget(double seconds, std::int64_t count);

// The revealed part of text: empty before the first token, all of it once
// done or when a token's end lies outside it.
std::string_view revealedText(std::string_view text, std::span<const std::int64_t> ends, std::int64_t revealed,
                              bool done);

// Back to the zero state (scroll 0, first page, nothing wrapped), keeping
// the storage of its text.
void resetTextViewport(ui::ARIATextViewportState& viewport);

// The stage-1 text for a player who chose a hero before the first briefing.
std::string_view heroAlreadySelectedBriefingText(std::string_view heroID);

struct briefingState {
  std::string text;
  std::vector<std::string_view> words;  // views into text
  std::vector<std::int64_t> wordEnds;
  std::int64_t wordIdx = 0;  // tokens revealed
  ui::ARIATextViewportState viewport;
  double timer = 0;  // seconds since the briefing opened
  bool done = false;
  std::string_view id;  // the catalogue's transmission id, marked seen at the end
  data::AriaEmotion emotion = 0;
  // 0 the text; 1 the doctrine pick, which this build hands straight on.
  std::int64_t phase = 0;
  // The portrait the frame asks the overlay pass to draw.
  bool portraitRequested = false;
  double portraitX = 0, portraitY = 0, portraitScale = 1;
};

// Where the briefing sits, in reference pixels.
struct briefingLayout {
  double CenterX = 0, TitleY = 0, RuleY = 0, PromptY = 0;
  double PortraitX = 0, PortraitY = 0, PortraitScale = 0;
  double TextX = 0, TextY = 0, TextW = 0, TextH = 0;
};

briefingLayout briefingLayoutFor(const game::UILayoutMetrics& metrics, double uiScalePercent);
briefingLayout currentBriefingLayout();

// Band i of ZAVO's equaliser, magenta at band 0 to cyan at band 15.
engine::RGBA equalizerBandColour(std::int64_t band);

// The briefing's text style: white at alpha 220 on the cyan accent, size 16.
ui::ARIATextStyle briefingTextStyle();

}  // namespace lq::gameplay
