#include "internal/ui/prepared_text.h"

#include <string>
#include <vector>

#include "internal/gscale/gscale.h"
#include "internal/ui/numeric_text.h"
#include "internal/ui/text_accessibility.h"
#include "internal/ui/text_wrap.h"
#include "internal/ui/tron2/tron2.h"
#include "internal/ui/tron_text_segments.h"
#include "internal/ui/tronfont.h"
#include "internal/ui/upper_case.h"

namespace lq::ui {
namespace {

// The face measuring uses (reference size) and the face drawing uses
// (physical size) for a nominal size.
const engine::text::GoTextFace* measuringFace(double s) { return getFontFace(s); }
const engine::text::GoTextFace* drawingFace(double s) { return getFontFace(s * gscale::LayoutScale()); }

}  // namespace

void BeginEncounterTextPreparation() {
  uiPreparedText().Reset();
  tron2::ResetPreparedDisplayText();
}

void PrewarmNumericUIText(std::span<const double> sizes) {
  for (double size : sizes) {
    const double s = EffectiveTextSize(size);
    numericUIGlyphMetrics(*measuringFace(s));
    numericUIDrawGlyphs(*drawingFace(s));
  }
}

void PrewarmUIText(std::string_view text, double size) {
  if (isCachedUIText(text)) {
    PrewarmNumericUIText(std::span(&size, 1));
    return;
  }
  const double s = EffectiveTextSize(size);
  uiPreparedText().Prepare(text, measuringFace(s));
  uiPreparedText().Prepare(text, drawingFace(s));
}

void PrewarmUIParagraph(std::string_view text, double maxWidth, double size) {
  std::vector<std::string_view> lines;
  lines.reserve(2048);
  for (size_t i = 1; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != ' ' && text[i] != '\n') continue;
    for (std::string_view line : measureWrappedTextLayoutInto(lines, text.substr(0, i), maxWidth, size).lines) {
      PrewarmUIText(line, size);
    }
  }
}

void PrewarmTronText(std::string_view text, double size) {
  std::string scratch;
  const std::string_view up = upperCased(text, scratch);
  const double face = 1.35 * EffectiveTextSize(size);
  forEachTronSegment(
      up, [face](std::string_view run) { tron2::PrewarmDisplayText(run, face); }, [](const LetterDef&) {});
}

}  // namespace lq::ui
