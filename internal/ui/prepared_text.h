// Screens prepare the texts they are about to show, so that drawing finds
// shaped text and glyph images ready: the encounter at its start, the title
// screen and the hub when they are entered. Sizes are the nominal sizes the
// draws will pass; the UI and layout scales in force now pick the faces.
#pragma once

#include <span>
#include <string_view>

namespace lq::ui {

// Empties both prepared text caches before a new set is prepared.
void BeginEncounterTextPreparation();
void PrewarmUIText(std::string_view text, double size);
// Every line the paragraph wraps into, for every word-boundary prefix.
void PrewarmUIParagraph(std::string_view text, double maxWidth, double size);
void PrewarmTronText(std::string_view text, double size);
// Metrics and glyph images of printable ASCII for each size.
void PrewarmNumericUIText(std::span<const double> sizes);

}  // namespace lq::ui
