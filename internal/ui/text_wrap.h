// Word wrapping of interface text. A layout's lines view text: its own copy
// for cached layouts (shared, never changed, kept alive by `owner`, so
// emptying the cache frees nothing a reader holds), or the caller's text for
// layouts made during a crisp frame, whose line lists live in the frame's
// line pool until the next frame starts.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace lq::ui {

struct wrappedTextRecord;

struct wrappedTextLayout {
  std::span<const std::string_view> lines;
  double lineHeight = 0;
  double totalHeight = 0;
  std::shared_ptr<const wrappedTextRecord> owner;
};

inline constexpr size_t kFrameLinePoolSize = 8192;

// Wraps text at maxWidth (reference pixels) and nominal size into list,
// which is emptied first and grows only when the text has more lines than
// its capacity. The layout views list and text.
wrappedTextLayout measureWrappedTextLayoutInto(std::vector<std::string_view>& list, std::string_view text,
                                               double maxWidth, double size);
// The same on a record of its own, which copies the text.
wrappedTextLayout measureWrappedTextLayout(std::string_view text, double maxWidth, double size);
// Wraps into slots while they last (used: how many it took); a text with
// more lines moves them all to a record of its own and takes every slot.
wrappedTextLayout wrapIntoSlots(std::span<std::string_view> slots, std::string_view text, double maxWidth,
                                double size, size_t& used);
// The same on the frame line pool; never cached.
wrappedTextLayout measureFrameWrappedTextLayout(std::string_view text, double maxWidth, double size);
// Cached by text, width, size and UI scale; frame texts and misses during a
// crisp frame use the frame line pool.
wrappedTextLayout getWrappedTextLayout(std::string_view text, double maxWidth, double size);
// Empties the frame line pool (the crisp frame start).
void resetFrameLinePool();

double MeasureUITextWrapped(std::string_view text, double maxWidth, double size);
// The largest size from preferred down in 0.5 steps whose wrap fits the box;
// the minimum when none above it does.
double FitWrappedUIFontSize(std::string_view text, double maxWidth, double maxHeight, double preferred,
                            double minimum);

}  // namespace lq::ui
