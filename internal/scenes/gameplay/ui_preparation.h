// The texts an encounter prepares before its first tick, as a plan the
// scene draws up from its stage and mode and the toolkit then carries out,
// so the first frame that shows one finds it shaped and rasterised.
#pragma once

#include <span>
#include <string>

namespace lq::gameplay {

struct uiPrewarmStep {
  enum class Kind {
    Numeric,  // the printable ASCII glyphs of the interface face
    UIText,
    DisplayText,
    FittedNumeric,  // Numeric at every size a fit from size down to minimum picks
  };
  Kind kind = Kind::UIText;
  std::string text;
  double size = 0;
  double minimum = 0;
};

void runUIPrewarm(std::span<const uiPrewarmStep> steps);

}  // namespace lq::gameplay
