// The presentation of a process that draws frames: what it prepares before
// play so that opening a screen mid-encounter shapes no text. Headless runs
// (the simulation harness, tests) keep the null presentation.
#pragma once

#include "internal/scenes/gameplay/roles.h"

namespace lq::gameplay {

// The pause menu's titles and labels are prepared here; the encounter's
// other texts, numerals and boss banners, the route cache and the memory trim
// are left to their renderers, which prepare them on their first frame.
class ScreenPresentation final : public Presentation {
 public:
  void PrewarmEncounterText() override {}
  void PrewarmPauseMenuText() override;
  void PrewarmNumericText(std::span<const std::int64_t>) override {}
  void PrewarmBossTexts(std::string_view) override {}
  void PreparePathRenderCache(std::int64_t) override {}
  void RequestGraphicsMemoryTrim() override {}
};

}  // namespace lq::gameplay
