// The presentation of a process that draws frames: what it prepares before
// play so that the encounter's first frames, and a screen opened
// mid-encounter, shape no text. Headless runs (the simulation harness,
// tests) keep the null presentation.
#pragma once

#include "internal/scenes/gameplay/roles.h"

namespace lq::gameplay {

class Scene;

// The encounter's texts, the pause menu's titles and labels and the display
// face's digits are prepared here; boss texts made during play, the route
// cache and the memory trim are left to their renderers.
class ScreenPresentation final : public Presentation {
 public:
  explicit ScreenPresentation(Scene& encounter) : encounter_(encounter) {}
  void PrewarmEncounterText() override;
  void PrewarmPauseMenuText() override;
  void PrewarmNumericText(std::span<const std::int64_t> sizes) override;
  void PrewarmBossTexts(std::string_view) override {}
  void PreparePathRenderCache(std::int64_t) override {}
  void RequestGraphicsMemoryTrim() override {}

 private:
  Scene& encounter_;
};

}  // namespace lq::gameplay
